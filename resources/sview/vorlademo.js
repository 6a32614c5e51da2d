// Site script of the Vorla demo videos: turns a demo watch page
// ("/vrl/pub/demo/watch?v=ID") into the address of its media file and its title.
var SITE = "http://127.0.0.1:8765";

function RegistVideoService() {
    version = "1.0.0";
    minVersion = "1.0.1";
    author = "Vorla";
    website = SITE + "/vrl/pub/demo/";
    ID = "127.0.0.1";
    caption = "Vorla demo videos";
    adultContent = false;
    musicSite = false;
}

function decodeEntities(text) {
    text = strReplace(text, "&lt;", "<");
    text = strReplace(text, "&gt;", ">");
    text = strReplace(text, "&quot;", "\"");
    text = strReplace(text, "&#39;", "'");
    return String(strReplace(text, "&amp;", "&"));
}

// The site is the scheme, host and port of the page itself.
function siteOf(url) {
    return String(strCopy(url, 0, strIndexOf(url, "/vrl/pub/demo/")));
}

function getVideoInformation(url) {
    var result = new VideoDefinition();
    var site = siteOf(url);
    if (site == "")
        return result;
    var http = new Http();
    var page = http.downloadWebpage(url);
    if (page == "")
        return result;
    var media = String(copyBetween(page, "id=\"media\" href=\"", "\""));
    if (media == "")
        return result;
    result.URL = site + media;
    result.title = decodeEntities(copyBetween(page, "<h1 id=\"video-title\">", "</h1>"));
    result.extension = ".flv";
    return result;
}

function getVideoServiceIcon() {
    return SITE + "/vrl/pub/demo/favicon.png";
}

// The search list holds one entry per demo video:
// [{"id": "...", "title": "...", "description": "...", "duration": 12, "rating": 4.5}, ...]
function searchVideos(keyWords, page) {
    var results = new SearchResults();
    var list = new Http().downloadWebpage(SITE + "/vrl/pub/search/webvid.json");
    if (list == "" || typeof JSON == "undefined")
        return results;
    var entries;
    try {
        entries = JSON.parse(list);
    } catch (e) {
        return results;
    }
    var words = String(keyWords).toLowerCase();
    for (var i = 0; i < entries.length; ++i) {
        var entry = entries[i];
        if (words != "" && String(entry.title).toLowerCase().indexOf(words) < 0)
            continue;
        results.addSearchResult(SITE + "/vrl/pub/demo/watch?v=" + entry.id,
                                SITE + "/vrl/pub/demo/preview/" + entry.id + ".png",
                                entry.title, entry.description, entry.duration, entry.rating);
    }
    return results;
}
