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
    // The page may name the media file in full or from the site's root.
    result.URL = (strIndexOf(media, "http://") == 0 || strIndexOf(media, "https://") == 0) ? media : site + media;
    result.title = decodeEntities(copyBetween(page, "<h1 id=\"video-title\">", "</h1>"));
    result.extension = ".flv";
    return result;
}

function getVideoServiceIcon() {
    return SITE + "/vrl/pub/demo/favicon.png";
}

// The demo search answers {"total": n, "results": [{"name": ..., "id": ..., "pageUrl": ...}, ...]}.
function searchVideos(keyWords, page) {
    var results = new SearchResults();
    var list = new Http().downloadWebpage(SITE + "/vrl/pub/search/webvid.json?q=" + encodeURIComponent(keyWords)
                                          + "&page=" + page);
    if (list == "" || typeof JSON == "undefined")
        return results;
    var answer;
    try {
        answer = JSON.parse(String(list));
    } catch (e) {
        return results;
    }
    var entries = answer.results || [];
    for (var i = 0; i < entries.length; ++i) {
        var entry = entries[i];
        results.addSearchResult(entry.pageUrl, SITE + "/vrl/pub/demo/preview/" + entry.id + ".png",
                                entry.name, "Vorla demo video", 0, 0);
    }
    results.setSummary(answer.total + " demo videos");
    return results;
}
