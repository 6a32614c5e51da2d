// The search page of the search-view bundle. The program drives it through
// $('#search_tabs > ul').tabs().tabs('select', n), the inputs search_input_0 and
// search_input_1, and the functions searchBt(n) and searchWebVid(n); it reports back through
// webFrameTalker.seachFinished(). Everything from the server is put in as text, never as HTML.

// The site script of the bundle that reads each result source's pages.
var SiteScripts = { demo: "vorlademo" };

function talker() {
    return (typeof webFrameTalker != "undefined" && webFrameTalker) ? webFrameTalker : null;
}

function translate(text) {
    var bridge = talker();
    var translated = bridge ? bridge.universeMethod("translate", text) : "";
    return translated ? translated : text;
}

function translateAll() {
    var items = document.querySelectorAll("[data-tr]");
    for (var i = 0; i < items.length; ++i)
        items[i].textContent = translate(items[i].getAttribute("data-tr"));
}

// A small selector object with the tab behaviour the program relies on.
function TabList(elements) {
    this.elements = elements;
}

TabList.prototype.tabs = function (command, index) {
    for (var e = 0; e < this.elements.length; ++e) {
        var list = this.elements[e];
        var items = list.querySelectorAll("li[data-tab]");
        if (!list.vorlaTabsReady) {
            list.vorlaTabsReady = true;
            for (var i = 0; i < items.length; ++i)
                items[i].onclick = (function (n) { return function () { selectTab(n); }; })(i);
        }
        if (command === "select")
            selectTab(index);
    }
    return this;
};

function $(selector) {
    var found = document.querySelectorAll(selector);
    var list = [];
    for (var i = 0; i < found.length; ++i)
        list.push(found[i]);
    return new TabList(list);
}

function selectTab(n) {
    var items = document.querySelectorAll("#search_tabs > ul > li[data-tab]");
    for (var i = 0; i < items.length; ++i) {
        var selected = String(i) === String(n);
        items[i].className = selected ? "selected" : "";
        document.getElementById("search_panel_" + i).className = "tab_panel" + (selected ? " selected" : "");
    }
}

function setNotice(id, shown) {
    document.getElementById(id).style.display = shown ? "block" : "none";
}

function clearChildren(node) {
    while (node.firstChild)
        node.removeChild(node.firstChild);
}

function cell(row, text) {
    var td = document.createElement("td");
    td.textContent = text === undefined || text === null ? "" : String(text);
    row.appendChild(td);
    return td;
}

function actionCell(row, label, action) {
    var td = document.createElement("td");
    var link = document.createElement("a");
    link.textContent = translate(label);
    link.className = "download";
    link.onclick = function () { action(); return false; };
    td.appendChild(link);
    row.appendChild(td);
}

function formatSize(bytes) {
    var units = ["B", "KB", "MB", "GB", "TB"];
    var value = Number(bytes) || 0;
    var unit = 0;
    while (value >= 1024 && unit < units.length - 1) {
        value /= 1024;
        ++unit;
    }
    return (unit === 0 ? value : value.toFixed(1)) + " " + units[unit];
}

function finished() {
    var bridge = talker();
    if (bridge)
        bridge.seachFinished();
}

function contentLocked(keywords) {
    var bridge = talker();
    if (bridge && bridge.isContentLocked() && bridge.containsFilteredKeywords(keywords)) {
        bridge.alertKeywordsFiltered();
        return true;
    }
    return false;
}

// Asks the server for one page of results; `fill` receives the parsed answer.
function query(kind, tab, page, fill) {
    var bridge = talker();
    var keywords = document.getElementById("search_input_" + tab).value;
    setNotice("failconnectserver", false);
    setNotice("searchlocked", false);
    setNotice("noresults", false);
    if (!bridge) {
        setNotice("failconnectserver", true);
        return;
    }
    if (contentLocked(keywords)) {
        setNotice("searchlocked", true);
        finished();
        return;
    }
    var request = new XMLHttpRequest();
    var url = bridge.getHomeUrl() + "/vrl/pub/search/" + kind + ".json?q=" + encodeURIComponent(keywords)
              + "&page=" + (Number(page) || 0);
    request.onreadystatechange = function () {
        if (request.readyState !== 4)
            return;
        var answer = null;
        if (request.status === 200) {
            try {
                answer = JSON.parse(request.responseText);
            } catch (e) {
                answer = null;
            }
        }
        if (answer && answer.results instanceof Array) {
            fill(answer);
            // An empty page says so rather than leaving an empty table.
            setNotice("noresults", answer.results.length === 0);
        } else
            setNotice("failconnectserver", true);
        finished();
    };
    try {
        request.open("GET", url, true);
        request.send(null);
    } catch (e) {
        setNotice("failconnectserver", true);
        finished();
    }
}

function pager(tab, answer, search) {
    var box = document.getElementById("pager_" + tab);
    clearChildren(box);
    var page = Number(answer.page) || 0;
    var pages = Math.ceil((Number(answer.total) || 0) / (Number(answer.pageSize) || 1));
    if (page > 0) {
        var previous = document.createElement("a");
        previous.textContent = translate("Previous Page");
        previous.onclick = function () { search(page - 1); return false; };
        box.appendChild(previous);
        box.appendChild(document.createTextNode(" "));
    }
    if (page + 1 < pages) {
        var next = document.createElement("a");
        next.textContent = translate("Next Page");
        next.onclick = function () { search(page + 1); return false; };
        box.appendChild(next);
    }
}

function searchBt(page) {
    query("bt", 0, page, function (answer) {
        var body = document.querySelector("#results_0 tbody");
        clearChildren(body);
        for (var i = 0; i < answer.results.length; ++i) {
            var item = answer.results[i];
            var row = document.createElement("tr");
            cell(row, item.name);
            cell(row, item.category);
            cell(row, formatSize(item.size));
            cell(row, item.seeds);
            cell(row, item.users);
            actionCell(row, "Download", (function (torrentUrl) {
                return function () { talker().downloadTorrent(String(torrentUrl)); };
            })(item.torrentUrl));
            body.appendChild(row);
        }
        pager(0, answer, searchBt);
    });
}

function searchWebVid(page) {
    query("webvid", 1, page, function (answer) {
        var body = document.querySelector("#results_1 tbody");
        clearChildren(body);
        for (var i = 0; i < answer.results.length; ++i) {
            var item = answer.results[i];
            var row = document.createElement("tr");
            cell(row, item.name);
            cell(row, item.source);
            actionCell(row, "Download Video", (function (service, pageUrl) {
                return function () { talker().downloadVideoSHttp(service, String(pageUrl)); };
            })(SiteScripts[item.source] || "", item.pageUrl));
            body.appendChild(row);
        }
        pager(1, answer, searchWebVid);
    });
}

// Enter in a search field does what its button does.
function searchOnEnter(input, search) {
    input.onkeydown = function (event) {
        if (event.keyCode === 13) {
            search(0);
            return false;
        }
        return true;
    };
}

function initView() {
    $("#search_tabs > ul").tabs().tabs("select", 0);
    document.getElementById("search_button_0").onclick = function () { searchBt(0); };
    document.getElementById("search_button_1").onclick = function () { searchWebVid(0); };
    searchOnEnter(document.getElementById("search_input_0"), searchBt);
    searchOnEnter(document.getElementById("search_input_1"), searchWebVid);
    translateAll();
}
