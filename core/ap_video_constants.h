/*
 * Holds fixed strings as inline constants, so all files that include them share one object of
 * each. The user agent is the exception: it can be changed while the program runs and has its
 * storage in the source file. In the entity table each entry splits at its single "=" into the
 * numeric and the named form. A Latin-1 code c stands at index c - 156, so 160 is at 4, 233 (é) at
 * 77 and 255 at 99; inserting or reordering entries would break that relation.
 */
#pragma once
#include <QString>

// Constants shared by the video library (site search, site scripts, program options).

// Numeric character reference paired with the HTML 4.01 entity of the same character:
// "&#<code>;=&<name>;". The markup characters first, then Latin-1 160..255 in order.
inline const QString HTML_Char_Conversion_Table[100] = {
    QStringLiteral("&#34;=&quot;"), QStringLiteral("&#38;=&amp;"), QStringLiteral("&#60;=&lt;"), QStringLiteral("&#62;=&gt;"),
    QStringLiteral("&#160;=&nbsp;"), QStringLiteral("&#161;=&iexcl;"), QStringLiteral("&#162;=&cent;"), QStringLiteral("&#163;=&pound;"),
    QStringLiteral("&#164;=&curren;"), QStringLiteral("&#165;=&yen;"), QStringLiteral("&#166;=&brvbar;"), QStringLiteral("&#167;=&sect;"),
    QStringLiteral("&#168;=&uml;"), QStringLiteral("&#169;=&copy;"), QStringLiteral("&#170;=&ordf;"), QStringLiteral("&#171;=&laquo;"),
    QStringLiteral("&#172;=&not;"), QStringLiteral("&#173;=&shy;"), QStringLiteral("&#174;=&reg;"), QStringLiteral("&#175;=&macr;"),
    QStringLiteral("&#176;=&deg;"), QStringLiteral("&#177;=&plusmn;"), QStringLiteral("&#178;=&sup2;"), QStringLiteral("&#179;=&sup3;"),
    QStringLiteral("&#180;=&acute;"), QStringLiteral("&#181;=&micro;"), QStringLiteral("&#182;=&para;"), QStringLiteral("&#183;=&middot;"),
    QStringLiteral("&#184;=&cedil;"), QStringLiteral("&#185;=&sup1;"), QStringLiteral("&#186;=&ordm;"), QStringLiteral("&#187;=&raquo;"),
    QStringLiteral("&#188;=&frac14;"), QStringLiteral("&#189;=&frac12;"), QStringLiteral("&#190;=&frac34;"), QStringLiteral("&#191;=&iquest;"),
    QStringLiteral("&#192;=&Agrave;"), QStringLiteral("&#193;=&Aacute;"), QStringLiteral("&#194;=&Acirc;"), QStringLiteral("&#195;=&Atilde;"),
    QStringLiteral("&#196;=&Auml;"), QStringLiteral("&#197;=&Aring;"), QStringLiteral("&#198;=&AElig;"), QStringLiteral("&#199;=&Ccedil;"),
    QStringLiteral("&#200;=&Egrave;"), QStringLiteral("&#201;=&Eacute;"), QStringLiteral("&#202;=&Ecirc;"), QStringLiteral("&#203;=&Euml;"),
    QStringLiteral("&#204;=&Igrave;"), QStringLiteral("&#205;=&Iacute;"), QStringLiteral("&#206;=&Icirc;"), QStringLiteral("&#207;=&Iuml;"),
    QStringLiteral("&#208;=&ETH;"), QStringLiteral("&#209;=&Ntilde;"), QStringLiteral("&#210;=&Ograve;"), QStringLiteral("&#211;=&Oacute;"),
    QStringLiteral("&#212;=&Ocirc;"), QStringLiteral("&#213;=&Otilde;"), QStringLiteral("&#214;=&Ouml;"), QStringLiteral("&#215;=&times;"),
    QStringLiteral("&#216;=&Oslash;"), QStringLiteral("&#217;=&Ugrave;"), QStringLiteral("&#218;=&Uacute;"), QStringLiteral("&#219;=&Ucirc;"),
    QStringLiteral("&#220;=&Uuml;"), QStringLiteral("&#221;=&Yacute;"), QStringLiteral("&#222;=&THORN;"), QStringLiteral("&#223;=&szlig;"),
    QStringLiteral("&#224;=&agrave;"), QStringLiteral("&#225;=&aacute;"), QStringLiteral("&#226;=&acirc;"), QStringLiteral("&#227;=&atilde;"),
    QStringLiteral("&#228;=&auml;"), QStringLiteral("&#229;=&aring;"), QStringLiteral("&#230;=&aelig;"), QStringLiteral("&#231;=&ccedil;"),
    QStringLiteral("&#232;=&egrave;"), QStringLiteral("&#233;=&eacute;"), QStringLiteral("&#234;=&ecirc;"), QStringLiteral("&#235;=&euml;"),
    QStringLiteral("&#236;=&igrave;"), QStringLiteral("&#237;=&iacute;"), QStringLiteral("&#238;=&icirc;"), QStringLiteral("&#239;=&iuml;"),
    QStringLiteral("&#240;=&eth;"), QStringLiteral("&#241;=&ntilde;"), QStringLiteral("&#242;=&ograve;"), QStringLiteral("&#243;=&oacute;"),
    QStringLiteral("&#244;=&ocirc;"), QStringLiteral("&#245;=&otilde;"), QStringLiteral("&#246;=&ouml;"), QStringLiteral("&#247;=&divide;"),
    QStringLiteral("&#248;=&oslash;"), QStringLiteral("&#249;=&ugrave;"), QStringLiteral("&#250;=&uacute;"), QStringLiteral("&#251;=&ucirc;"),
    QStringLiteral("&#252;=&uuml;"), QStringLiteral("&#253;=&yacute;"), QStringLiteral("&#254;=&thorn;"), QStringLiteral("&#255;=&yuml;"),
};

// User agent that the script HTTP client sends; null until a script sets one.
extern QString HTTP_GLOBAL_USER_AGENT;

// The four marks are single characters and differ from one another, so a plain string comparison
// tells them apart. "*" and "?" have a special meaning in wildcards and regular expressions and
// must be escaped if they ever go into a pattern.
inline const QString SEARCH_ID_ALL = QStringLiteral("*");
inline const QString SEARCH_ID_STANDARD = QStringLiteral("~");
inline const QString SEARCH_ID_ADULTS = QStringLiteral("!");
inline const QString SEARCH_ID_CUSTOM = QStringLiteral("?");
inline const QString SEARCH_SETTINGS_FILE = QStringLiteral("");

// A slash at both ends lets this stand between a folder and a file name with nothing added:
// "/data" and "a.png" give "/data/plugins-cache/a.png".
inline const QString PLUGINS_IMAGE_CACHE_DIR = QStringLiteral("/plugins-cache/");
// Has no slash at the end, so a file name needs one in between; joined directly, "a.mp4" would
// give "/downloadsa.mp4".
inline const QString DEFAULT_DOWNLOADS = QStringLiteral("/downloads");
// An absolute folder, also without a closing slash.
inline const QString DEFAULT_FFMPEGLIB = QStringLiteral("/usr/bin");

// Independent of the version that loadInitDoc puts into the init document; changing one leaves the
// other as it is. Compared as text, "1.0.10" would sort before "1.0.2", so an order of versions
// needs the numbers.
inline const QString PROGRAM_VERSION = QStringLiteral("1.0.1");
// A separate literal, not derived from the line above, so an edit there does not reach it.
inline const QString PROGRAM_VERSION_SHORT = QStringLiteral("1.0.1");
// No platform test stands behind this text: it is the same in each build, so it cannot tell code
// where it is running.
inline const QString CURRENT_OS = QStringLiteral("MACOSX");
// Likewise fixed text that does not follow how the program is linked.
inline const QString COMPILATION_MODE = QStringLiteral("DYNAMIC");
