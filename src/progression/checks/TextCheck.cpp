/*
 * Gathers the rows of the text tables in one map by key, then goes through that map once per
 * language. CheckTexts drives both passes, and all the tables must be read first, since the shared
 * map is what finds a key that two of them define. CheckLanguage switches the language of the
 * fonts, which outlasts the call, so CheckTexts sets it back at the end.
 */
#include <map>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Strings.h"
#include "engine/text/Font.h"
#include "progression/checks/ContentChecks.h"
#include "progression/localization/CSVReader.h"
#include "progression/localization/TextLocalization.h"

namespace velmora {

namespace {

struct Row {
    engine::Location where;
    std::vector<std::string> texts;
};

using RowsByKey = std::map<std::string, Row>;

/// The digits of a pattern's places: {'0', '1'} for "{1:00} of {0}".
std::set<char> PlacesIn(std::string_view p_text) {
    std::set<char> places;
    // The 1 is added to the index, not taken off the size, which would wrap round for an empty
    // text.
    for (std::size_t index = 0; index + 1 < p_text.size(); ++index) {
        if (p_text[index] == '{' && p_text[index + 1] >= '0' && p_text[index + 1] <= '9') {
            places.insert(p_text[index + 1]);
        }
    }
    return places;
}

void ReadTable(const engine::AssetFile& p_file, RowsByKey& p_rows, engine::CheckReport& p_report) {
    const std::vector<std::string>& languages = TextLocalization::AvailableLanguages();
    const std::string header = "KEY," + engine::Join(languages, ",");
    const std::string bytes = p_file.ReadBytes();
    CSVReader reader(bytes);
    // Texts are told apart by their column alone, so under another header they would count for the
    // wrong languages. An empty file stops here too.
    if (engine::Join(reader.ReadCSV().value_or(std::vector<std::string>()), ",") != header) {
        p_report.Add(p_file.Where(1), fmt::format("expected the header {}", header));
        return;
    }
    while (const std::optional<std::vector<std::string>> fields = reader.ReadCSV()) {
        Row row{p_file.Where(reader.RowLine()), {fields->begin() + 1, fields->end()}};
        if (row.texts.size() > languages.size()) {
            p_report.Add(row.where, "there are more texts than languages; quote a text that holds a comma");
        }
        // Pads a short row so that at() in CheckLanguage finds every column and the gaps are
        // reported: with three languages, a row of one text gets two empty ones.
        row.texts.resize(languages.size());
        if (const auto [first, isNew] = p_rows.emplace(fields->front(), row); !isNew) {
            p_report.Add(row.where,
                         fmt::format("\"{}\" is defined already, at {}", first->first, first->second.where.ToString()));
        }
    }
    // Opening and closing quotes pair up, and so do doubled quotes inside a text, so an odd count
    // means that one is left open.
    if (std::ranges::count(bytes, '"') % 2 != 0) {
        p_report.Add(p_file.Where(reader.RowLine()), "a quote is never closed");
    }
}

void CheckLanguage(std::size_t p_column, const RowsByKey& p_rows, engine::CheckReport& p_report) {
    const std::string& language = TextLocalization::AvailableLanguages().at(p_column);
    engine::Font::SetLanguage(language);
    std::vector<std::shared_ptr<engine::Font>> fonts;
    for (const std::string& name : engine::Assets::List(engine::Font::kKind)) {
        fonts.push_back(engine::Assets::Load<engine::Font>(name));
    }

    for (const auto& [key, row] : p_rows) {
        const std::string& text = row.texts.at(p_column);
        // The first language sets the places for the others. Order and repeats don't matter: "{1}
        // of {0}" matches "{0}/{1}".
        if (text.empty()) {
            p_report.Add(row.where, fmt::format("\"{}\" has no text in {}", key, language));
        } else if (PlacesIn(text) != PlacesIn(row.texts.front())) {
            p_report.Add(row.where,
                         fmt::format("\"{}\" has other {{n}} places in {} than in the first language", key, language));
        }
        for (const std::shared_ptr<engine::Font>& font : fonts) {
            // A font that has a text's small letters may still lack its capitals, so both forms
            // are tested.
            if (const std::string missing = font->MissingCharacters(text + engine::ToUpper(text)); !missing.empty()) {
                p_report.Add(row.where, fmt::format("the font \"{}\" lacks {} in {}", font->Name(), missing, language));
            }
        }
    }
}

}  // namespace

void CheckTexts(engine::CheckReport& p_report) {
    RowsByKey rows;
    for (const std::string& name : engine::Assets::List(kTextFiles)) {
        ReadTable(engine::Assets::Find(kTextFiles, name).value(), rows, p_report);
    }
    for (std::size_t column = 0; column < TextLocalization::AvailableLanguages().size(); ++column) {
        p_report.Try([&] { CheckLanguage(column, rows, p_report); });
    }
    engine::Font::SetLanguage(TextLocalization::CurrentLanguage());
}

}  // namespace velmora
