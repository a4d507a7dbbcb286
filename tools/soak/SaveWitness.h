#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::soak {

class HeadlessGame;

/// Remembers, outside the game's process, which saves the game has made without reporting a failure, and holds the
/// files to that. Saves are numbered: each puts its number into the profile and the extra data, and so into the cloud
/// slot.
class SaveWitness {
public:
    explicit SaveWitness(std::filesystem::path p_dataFolder) : m_dataFolder(std::move(p_dataFolder)) {}

    /// In a child: makes the next save, and tells the parent. It first requires the committed progress to be in play.
    void SaveProgress(HeadlessGame& p_game) const;
    /// In the parent: takes what the child told.
    void Note(const std::vector<std::string>& p_lines);
    /// Reads each store by itself, so that none covers for another. Throws a `Finding` if one is behind or damaged.
    void RequireNothingLost() const;

    int Committed() const { return m_local; }
    /// Whether a write has been cut short, which leaves its temporary file.
    bool SeesUnfinishedWrite() const;

private:
    bool HasFileEnding(std::string_view p_ending) const;
    void ReadStores() const;

    std::filesystem::path m_dataFolder;
    int m_local = 0;
    int m_cloud = 0;
};

}  // namespace velmora::soak
