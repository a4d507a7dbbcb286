/*
 * Keeps the game's texts in one static table, by key, with one column for each language. Queries
 * that need the tables go through Init, which loads the files on the first call; LoadCSV merges
 * each file into the table. SelectLanguage turns a language into a column index, and Localize
 * reads that column. Listeners of OnLocalize are told after the index and the font's language have
 * changed.
 */
#include "progression/localization/TextLocalization.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/text/Font.h"
#include "progression/Lists.h"
#include "progression/localization/CSVReader.h"

namespace velmora {

namespace {

struct Tables {
    // The transparent comparator lets a std::string_view be looked up without building a string.
    std::map<std::string, std::vector<std::string>, std::less<>> textsByKey;
    /// The "*key*" of each key that was asked for in vain, kept so that `Localize` can answer by reference.
    std::map<std::string, std::string, std::less<>> placeholders;
    std::vector<std::string> languages;
    std::vector<std::string> ignoredLanguages;
    // The column in a row of texts, without the key's column; -1 when no language is selected.
    int currentLanguageIndex = -1;
    bool isInitialized = false;
};

Tables& State() {
    static Tables tables;
    return tables;
}

const std::string& PlaceholderFor(std::string_view p_key) {
    auto& placeholders = State().placeholders;
    const auto known = placeholders.find(p_key);
    // A std::map doesn't move its elements on insertion, so references handed out earlier stay
    // good.
    return known != placeholders.end() ? known->second
                                       : placeholders.emplace(p_key, fmt::format("*{}*", p_key)).first->second;
}

}  // namespace

void TextLocalization::Init() {
    // The flag is set before the files are read, so a call made during loading returns at once.
    if (std::exchange(State().isInitialized, true)) {
        return;
    }
    for (const std::string& name : engine::Assets::List(kTextFiles)) {
        Load(engine::Assets::Find(kTextFiles, name)->ReadBytes());
    }
}

bool TextLocalization::IsInitialized() {
    return State().isInitialized;
}

bool TextLocalization::Load(std::string p_text) {
    CSVReader reader(std::move(p_text));
    return LoadCSV(reader);
}

bool TextLocalization::LoadCSV(CSVReader& p_reader) {
    const std::optional<std::vector<std::string>> header = p_reader.ReadCSV();
    if (!header || header->size() < 2) {
        return false;
    }
    if (header->front() != "KEY") {
        engine::LogWarning(
            "Invalid localization CSV file. The first value is expected to be 'KEY', followed by language columns.\n"
            "Instead found '{}'",
            header->front());
        return false;
    }
    Tables& tables = State();
    // Only the first table's header names the languages, and its first one is selected. Later
    // tables are matched by position, so their columns must have the same order.
    if (tables.languages.empty()) {
        tables.languages.assign(header->begin() + 1, header->end());
        tables.currentLanguageIndex = 0;
    }
    while (const std::optional<std::vector<std::string>> row = p_reader.ReadCSV()) {
        const auto isFilled = [](const std::string& p_field) { return !p_field.empty(); };
        // front() is valid because ReadCSV skips empty lines and a line with content yields at
        // least one field. A row with a key but no text, such as "title,,", is dropped, so Exists
        // answers false for its key.
        if (isFilled(row->front()) && std::any_of(row->begin() + 1, row->end(), isFilled)) {
            tables.textsByKey[row->front()].assign(row->begin() + 1, row->end());
        }
    }
    return true;
}

const std::string& TextLocalization::Localize(std::string_view p_key) {
    // Must come before the index is read: GetAll may load the tables, which moves the index from
    // -1 to 0.
    const std::vector<std::string>* texts = GetAll(p_key);
    const int column = State().currentLanguageIndex;
    // A row can have fewer texts than there are languages, so the column is checked against the
    // row itself. An empty text counts as missing.
    if (texts && column >= 0 && column < std::ssize(*texts) && !(*texts)[static_cast<std::size_t>(column)].empty()) {
        return (*texts)[static_cast<std::size_t>(column)];
    }
    return PlaceholderFor(p_key);
}

bool TextLocalization::SelectLanguage(std::string_view p_language) {
    const std::string_view language = Lists::Contains(IgnoredLanguages(), p_language) ? "en" : p_language;
    // AvailableLanguages loads the tables first; loaded later, they would overwrite the index with
    // 0.
    const int column = Lists::IndexOf(AvailableLanguages(), language);
    State().currentLanguageIndex = column;
    engine::Font::SetLanguage(language);
    // Raised last, so that listeners already find the new language, and also when the language is
    // unknown.
    OnLocalize.Raise();
    return column >= 0;
}

const std::string& TextLocalization::CurrentLanguage() {
    static const std::string kNone;
    const Tables& tables = State();
    // Doesn't load the tables, so the answer is empty until something else has.
    return tables.currentLanguageIndex < 0 ? kNone
                                           : tables.languages.at(static_cast<std::size_t>(tables.currentLanguageIndex));
}

const std::vector<std::string>& TextLocalization::AvailableLanguages() {
    Init();
    return State().languages;
}

std::vector<std::string>& TextLocalization::IgnoredLanguages() {
    return State().ignoredLanguages;
}

std::string TextLocalization::LanguageOfLocale(std::string_view p_locale) {
    const std::string locale = engine::ToLower(p_locale);
    const std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language == "zh") {
        const auto has = [&](std::string_view p_part) { return engine::Contains(locale, p_part); };
        // "zh_TW" and "zh-Hant" give "tw"; plain "zh" gives "cs", and so does "zh-Hans-HK",
        // because "hans" outweighs the region.
        return !has("hans") && (has("hant") || has("tw") || has("hk") || has("mo")) ? "tw" : "cs";
    }
    // Czech is "cs" to the system, so only the languages listed here may keep their codes.
    static const std::map<std::string, std::string> kGameCodes{{"pt", "pt"}, {"es", "es"}, {"fr", "fr"}, {"de", "de"},
                                                               {"it", "it"}, {"ja", "jp"}, {"ko", "kr"}};
    const auto code = kGameCodes.find(language);
    return code == kGameCodes.end() ? "en" : code->second;
}

bool TextLocalization::Exists(std::string_view p_key) {
    return GetAll(p_key) != nullptr;
}

void TextLocalization::CheckKey(std::string_view p_key, const engine::Location& p_where,
                                engine::CheckReport& p_report) {
    if (!Exists(p_key)) {
        p_report.Add(p_where, fmt::format("there is no text with the key \"{}\" in content/texts", p_key));
    }
}

const std::vector<std::string>* TextLocalization::GetAll(std::string_view p_key) {
    Init();
    const auto found = State().textsByKey.find(p_key);
    return found == State().textsByKey.end() ? nullptr : &found->second;
}

std::vector<std::string> TextLocalization::Keys() {
    Init();
    std::vector<std::string> keys;
    for (const auto& [key, texts] : State().textsByKey) {
        keys.push_back(key);
    }
    return keys;
}

}  // namespace velmora
