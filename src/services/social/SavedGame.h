#pragma once

#include <optional>
#include <string>

namespace velmora {

/// What is written to a saved-game slot.
struct SavedGameUpdate {
    std::string Bytes;
    std::string Description;
    int PlayedSeconds = 0;
};

/// What a platform tells of a slot without reading it.
struct SavedGameMetadata {
    std::string Filename;
    std::string Description{};
    int PlayedSeconds = 0;
};

/// One of two versions of a slot.
struct SavedGameCopy {
    SavedGameMetadata Metadata;
    std::optional<std::string> Bytes;
};

/// Is told which of two versions of a slot to keep.
class ISavedGameConflictResolver {
public:
    virtual ~ISavedGameConflictResolver() = default;
    virtual void ChooseMetadata(const SavedGameMetadata& p_kept) = 0;
};

/// What a platform's picker of slots shows.
struct SavedGamePicker {
    std::string Title;
    int MostEntries = 0;
    bool OffersCreate = false;
    bool OffersDelete = false;
};

}  // namespace velmora
