/*
 * Loads the locale files of a content folder into one result, stopping at the first problem by
 * throwing, so a caller gets a complete set or nothing. LoadLocalization lists and sorts the
 * files, then ReadLocale checks each one and appends its tables and its locale to the shared
 * output. Tables of different locales end up in the same flat vector, told apart by the locale
 * code they are built with. The check for the fallback locale comes last, because it needs the
 * whole list.
 */
#include "LocalizationLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "JsonFields.h"
#include "engine/ContentError.h"
#include "engine/Localization/LocalizationSettings.h"

namespace engine::content {

namespace fs = std::filesystem;

namespace {

// Escapes the key as JSON Pointer requires: "a/b~c" under "/tables" becomes "/tables/a~1b~0c".
// Working character by character keeps the '~' of an inserted escape from being escaped again.
std::string Pointer(const std::string& path, const std::string& key) {
    std::string out = path + "/";
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

json ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "", "cannot read the file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        return json::parse(buffer.str());
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        // The library puts a bracketed exception id before the readable part, so the text is cut
        // to start at "parse error". If that phrase is not found, the whole message is kept.
        if (auto p = what.find("parse error"); p != std::string::npos) what = what.substr(p);
        throw ContentError(file.string(), "", "invalid JSON: " + what);
    }
}

bool ValidCode(const std::string& code) {
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

void ReadLocale(const fs::path& path, LoadedLocalization& out) {
    const std::string file = path.string();
    // The file name is the source of the code: "pt-BR.json" gives "pt-BR".
    const std::string code = path.stem().string();
    if (!ValidCode(code))
        throw ContentError(file, "", "a locale file is named by its code (letters, digits, '-' or '_'): " + code);
    const json doc = ReadFile(path);
    if (!doc.is_object())
        throw ContentError(file, "", "expected a locale object {\"name\", \"rightToLeft\", \"tables\"}, got " + JsonTypeName(doc));
    // Without a "name" key the locale shows its code, and without "rightToLeft" it reads left to
    // right.
    Locale locale{code, code, false};
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& k = it.key();
        if (k == "name") {
            if (!it->is_string()) throw ContentError(file, "/name", "expected a string, got " + JsonTypeName(*it));
            locale.name = it->get<std::string>();
        } else if (k == "rightToLeft") {
            if (!it->is_boolean()) throw ContentError(file, "/rightToLeft", "expected a boolean, got " + JsonTypeName(*it));
            locale.rightToLeft = it->get<bool>();
        } else if (k != "tables") {
            // A misspelled key such as "righttoleft" fails here instead of silently leaving the
            // default in place.
            throw ContentError(file, Pointer("", k), "unknown key '" + k + "'");
        }
    }
    auto tables = doc.find("tables");
    if (tables == doc.end()) throw ContentError(file, "/tables", "a locale needs its tables {\"<table>\": {\"<key>\": \"<text>\"}}");
    if (!tables->is_object()) throw ContentError(file, "/tables", "expected an object of tables, got " + JsonTypeName(*tables));
    for (auto t = tables->begin(); t != tables->end(); ++t) {
        const std::string tablePath = Pointer("/tables", t.key());
        if (t.key().empty()) throw ContentError(file, tablePath, "a table needs a name");
        if (!t->is_object()) throw ContentError(file, tablePath, "expected an object of texts, got " + JsonTypeName(*t));
        StringTable table(t.key(), code);
        for (auto e = t->begin(); e != t->end(); ++e) {
            const std::string entryPath = Pointer(tablePath, e.key());
            if (e.key().empty()) throw ContentError(file, entryPath, "a text needs a key");
            if (!e->is_string()) throw ContentError(file, entryPath, "expected a text, got " + JsonTypeName(*e));
            table.Set(e.key(), e->get<std::string>());
        }
        out.tables.push_back(std::move(table));
    }
    out.locales.push_back(std::move(locale));
}

}  // namespace

LoadedLocalization LoadLocalization(const fs::path& contentDirectory) {
    LoadedLocalization out;
    const fs::path dir = contentDirectory / "localization";
    std::error_code ec;
    // A missing folder gives an empty result and no error.
    if (!fs::is_directory(dir, ec)) return out;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no defined order. Sorting fixes the order of the result and which of
    // several broken files is reported first.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) ReadLocale(file, out);
    // Skipped when no locale was read, so an empty localization folder is accepted.
    if (!out.locales.empty() && std::none_of(out.locales.begin(), out.locales.end(), [](const Locale& l) {
            return l.code == LocalizationSettings::kFallbackLocale;
        }))
        throw ContentError(dir.string(), "", std::string("no ") + LocalizationSettings::kFallbackLocale +
                                                 ".json: every other locale falls back to it");
    return out;
}

}  // namespace engine::content
