/*
 * Expands a score line by line into one string of ABC text. A line that defines a name adds to a
 * table and leaves nothing in the output. In other lines that are kept, uses of those names are
 * replaced, and an include is expanded in place with the same table. A name therefore has to be
 * defined before the line that uses it. Where a use gives roots, notes become step numbers, are
 * shifted, and are spelled as letters again.
 */
#include "Figures.h"

#include <fmt/format.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace sound {
namespace {

/// Pitches are counted in scale steps from middle C.
constexpr int kStepsPerOctave = 7;
constexpr int kLowestChordStep = -3;  // the G below middle C
constexpr std::string_view kLetters = "CDEFGAB";

// A root of A with one comma gives 5 - 7 = -2. The pattern check comes first, so the letter lookup
// cannot fail.
int ParseStep(const std::string& p_note) {
    static const std::regex kNote("[A-Ga-g][,']*");
    if (!std::regex_match(p_note, kNote)) {
        throw std::runtime_error(fmt::format("'{}' is not a root; expected a note such as A, or c", p_note));
    }
    int step = static_cast<int>(kLetters.find(static_cast<char>(std::toupper(p_note.front()))));
    if (std::islower(p_note.front()) != 0) {
        step += kStepsPerOctave;
    }
    for (const char mark : p_note.substr(1)) {
        step += mark == ',' ? -kStepsPerOctave : kStepsPerOctave;
    }
    return step;
}

// The remainder of a negative number is negative in C++, so step -3 needs the added octave to
// become 4, the index of G.
int WithinOctave(int p_step) {
    return (p_step % kStepsPerOctave + kStepsPerOctave) % kStepsPerOctave;
}

std::string SpellStep(int p_step) {
    const char letter = kLetters[WithinOctave(p_step)];
    // Taking the letter's index away first makes the division exact below middle C too: step -3
    // gives (-3 - 4) / 7 = -1, so one comma.
    const int octave = (p_step - WithinOctave(p_step)) / kStepsPerOctave;
    if (octave <= 0) {
        return letter + std::string(-octave, ',');
    }
    return static_cast<char>(std::tolower(letter)) + std::string(octave - 1, '\'');
}

/// In a figure 'n' is the root and the letters around it are the scale steps around it. Capitals are the same steps
/// kept within one octave, which turns chords into close inversions.
std::string PlaceFigure(const std::string& p_figure, int p_root) {
    std::string notes;
    bool inDecoration = false;
    for (const char symbol : p_figure) {
        // Both marks of a !decoration! flip the flag, so the letters of its name are copied and
        // not read as steps.
        inDecoration = inDecoration != (symbol == '!');
        // The range ends at y because z is a rest in ABC and has to pass through. On root A, p is
        // 5 + 2 = 7, spelled c.
        if (!inDecoration && symbol >= 'h' && symbol <= 'y') {
            notes += SpellStep(p_root + symbol - 'n');
        } else if (!inDecoration && symbol >= 'H' && symbol <= 'Y') {
            // On root A, N gives -3 + (5 + 3) % 7 = -2, the A below middle C. Results stay between
            // -3 and 3.
            notes += SpellStep(kLowestChordStep + WithinOctave(p_root + symbol - 'N' - kLowestChordStep));
        } else {
            notes += symbol;
        }
    }
    return notes;
}

class Expander {
public:
    std::string ExpandFile(const std::filesystem::path& p_path) {
        std::ifstream file(p_path);
        if (!file) {
            throw std::runtime_error(fmt::format("cannot read {}", p_path.string()));
        }
        std::string score;
        int lineNumber = 0;
        for (std::string line; std::getline(file, line);) {
            ++lineNumber;
            try {
                score += ExpandLine(line, p_path.parent_path());
            } catch (const std::exception& error) {
                // An error inside an include collects a prefix at each level, so the message leads
                // from the outer file to the inner one.
                throw std::runtime_error(fmt::format("{}:{}: {}", p_path.string(), lineNumber, error.what()));
            }
        }
        return score;
    }

private:
    std::string ExpandLine(const std::string& p_line, const std::filesystem::path& p_folder) {
        static const std::regex kInclude(R"(I:abc-include\s+(\S+))");
        static const std::regex kDefinition(R"(m:\s*~(\w+)\s*=\s*(.*))");
        std::smatch match;
        if (std::regex_match(p_line, match, kInclude)) {
            return ExpandFile(p_folder / match.str(1));
        }
        if (std::regex_match(p_line, match, kDefinition)) {
            // Repeated definitions of a name are joined, so a long passage can span several lines.
            // Uses are expanded now, so later additions to a name do not reach passages that
            // already used it.
            m_definitions[match.str(1)] += ExpandUses(match.str(2)) + ' ';
            return {};
        }
        const bool isComment = p_line.starts_with('%') && !p_line.starts_with("%%");
        // Blank lines are dropped because an empty line ends a tune in ABC.
        return p_line.empty() || isComment ? std::string() : ExpandUses(p_line) + '\n';
    }

    std::string ExpandUses(std::string p_text) const {
        static const std::regex kUse(R"(~(\w+)(\{([^}]*)\})?(\*(\d+))?)");
        std::string expanded;
        for (std::smatch use; std::regex_search(p_text, use, kUse); p_text = use.suffix()) {
            const auto definition = m_definitions.find(use.str(1));
            if (definition == m_definitions.end()) {
                throw std::runtime_error(fmt::format("~{} is not defined above", use.str(1)));
            }
            const std::string notes = use[2].matched ? OnRoots(definition->second, use.str(3)) : definition->second;
            expanded += use.prefix();
            // A count of 0 removes the use, but its name must still be defined.
            for (int repeats = use[5].matched ? std::stoi(use.str(5)) : 1; repeats > 0; --repeats) {
                expanded += notes;
            }
        }
        return expanded + p_text;
    }

    std::string OnRoots(const std::string& p_figure, const std::string& p_roots) const {
        std::istringstream roots(ExpandUses(p_roots));
        std::string notes;
        for (std::string root; roots >> root;) {
            notes += PlaceFigure(p_figure, ParseStep(root));
        }
        return notes;
    }

    std::map<std::string, std::string> m_definitions;
};

}  // namespace

std::string ExpandScore(const std::filesystem::path& p_path) {
    return Expander().ExpandFile(p_path);
}

}  // namespace sound
