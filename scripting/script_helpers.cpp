/*
 * Supplies the script code that stands between the runner and a site script's globals, and reads
 * the arrays it answers with. Evaluating the source yields an object of functions; their answers
 * hold flags, numbers and text at fixed positions, which the two readers below fetch by index
 * without converting anything.
 */
#include "scripting/script_helpers.h"

const QString& scriptHelperSource()
{
    // Built once, with %1 replaced by the longest icon length; another %1 in the script text would
    // be replaced too. S and A are captured when this is evaluated, so later changes to the
    // globals String and Array do not reach the helpers. In icon, "& 255" forces each element into
    // a byte: 256 becomes 0 and -1 becomes 255. In run, a thrown value takes the place of the
    // result, so its fields are read as well.
    static const QString source = QStringLiteral(R"JS((function (global) {
    var S = String, A = Array;
    var names = ["title", "URL", "extension", "isAudioFile", "needLogin", "cookies", "headers", "userAgent"];
    function text(v) { try { return S(v); } catch (e) { return ""; } }
    function isObject(v) { return v !== null && (typeof v === "object" || typeof v === "function"); }
    function field(o, n, flag) {
        if (!isObject(o) || !(n in o))
            return flag ? false : "";
        var v = o[n];
        return flag ? !!v : text(v);
    }
    return {
        text: text,
        isFunction: function (name) { return typeof global[name] === "function"; },
        callIgnoring: function (name) { try { global[name](); } catch (e) {} },
        readGlobals: function () {
            return [field(global, "version"), field(global, "minVersion"), field(global, "author"),
                    field(global, "website"), field(global, "ID"), field(global, "caption"),
                    field(global, "adultContent", true), field(global, "musicSite", true)];
        },
        icon: function (name) {
            var r;
            try { r = global[name](); } catch (e) { return [0]; }
            if (r instanceof A) {
                var n = r.length;
                if (n > %1)
                    return [3];
                var out = [1];
                for (var i = 0; i < n; ++i)
                    out[i + 1] = r[i] & 255;
                return out;
            }
            if (typeof r === "string")
                return [2, r];
            return [0];
        },
        callWith: function (name, a, b) {
            try { return global[name](a, b); } catch (e) { return e; }
        },
        run: function (name, url) {
            var f = global[name], r, threw = false;
            try { r = f(url); } catch (e) { r = e; threw = true; }
            var out = [];
            for (var i = 0; i < 8; ++i)
                out[i] = field(r, names[i], i === 3 || i === 4);
            out[8] = threw;
            out[9] = threw ? text(r) : "";
            return out;
        }
    };
})(this))JS")
                                      .arg(maxIconArrayLength);
    return source;
}

QString helperText(const QScriptValue& answer, quint32 index)
{
    // A missing element, or an answer that is no object, gives a value that is not a string and so
    // empty text. Checking the type first also means toString() never has to convert an object,
    // which would run script code outside an evaluation.
    const QScriptValue v = answer.property(index);
    return v.isString() ? v.toString() : QString();
}

bool helperFlag(const QScriptValue& answer, quint32 index)
{
    // Only a real boolean counts: the number 1 or the text "true" reads as false.
    const QScriptValue v = answer.property(index);
    return v.isBool() && v.toBool();
}
