#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"

namespace velmora {

class CSVReader;

inline constexpr engine::AssetKind kTextFiles{"texts", ".csv"};

/// Every text that the player reads, by key; see docs/languages.md. The tables are read on first use.
class TextLocalization {
public:
    /// Raised after every selection of a language.
    static inline engine::Event<> OnLocalize;

    /// The key's text in the selected language, else "*key*". There is no fall-back to another language.
    /// The reference is good until another table is loaded.
    static const std::string& Localize(std::string_view p_key);

    /// Answers whether the tables have that language; when they don't, none is selected.
    static bool SelectLanguage(std::string_view p_language);
    /// Empty when none is selected.
    static const std::string& CurrentLanguage();
    static const std::vector<std::string>& AvailableLanguages();
    /// Selecting one of these selects "en".
    static std::vector<std::string>& IgnoredLanguages();

    /// The game's code for a system locale such as "pt_BR"; "en" for a language that the game doesn't have.
    static std::string LanguageOfLocale(std::string_view p_locale);

    /// Reads every table of content/texts, once.
    static void Init();
    static bool IsInitialized();
    /// Adds a table's rows, replacing those with the same keys.
    static bool Load(std::string p_text);
    static bool LoadCSV(CSVReader& p_reader);

    static bool Exists(std::string_view p_key);
    /// For a `Check`: reports a key that no table has.
    static void CheckKey(std::string_view p_key, const engine::Location& p_where, engine::CheckReport& p_report);
    /// One text for each language, or null.
    static const std::vector<std::string>* GetAll(std::string_view p_key);
    static std::vector<std::string> Keys();
};

}  // namespace velmora
