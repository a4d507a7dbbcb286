/*
 * Finds content files below a list of root folders, loads them as assets or template trees, and
 * keeps them for later requests. A load looks in the cache, then on disc through Find, then runs
 * either the type's own loader or ReadYaml and BuildDescribed, which merges bases and fills the
 * described fields. Everything loaded sits in one Library that SetRoots replaces as a whole, so
 * the roots come first. ReadAhead parses YAML on other threads and ParseFile collects the result;
 * building and caching stay with the caller.
 */
#include "engine/assets/Assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <set>

#include "engine/assets/Parameters.h"
#include "engine/assets/Templates.h"
#include "engine/platform/Files.h"
#include "engine/scene/Registry.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Bounds the chain of bases, so that a loop of them ends in an error instead of endless recursion.
constexpr int kDeepestBase = 16;

// The flag is copied from the loader's kind at load time, since the asset itself doesn't know its
// kind.
struct CachedAsset {
    std::shared_ptr<Asset> asset;
    bool releasable = false;
};

/// A file that another thread may be parsing. Whichever thread claims it first parses it.
struct AheadFile {
    AssetFile file;
    // Whoever exchanges this from false to true parses the file; the other side leaves it alone.
    std::atomic<bool> claimed = false;
    // Filled only by the reading thread. It stays unset when the asker claimed the file first.
    std::promise<Node> parsed;
};

/// The files being read ahead, by their path below the roots, and the threads that read them, each its own in turn.
struct FilesAhead {
    std::map<std::string, std::shared_ptr<AheadFile>, std::less<>> files;
    // A future from std::async waits for its thread when destroyed. Being declared after the
    // files, these go first.
    std::vector<std::future<void>> readers;

    void Finish() {
        for (std::future<void>& reader : readers) {
            reader.wait();
        }
        readers.clear();
    }
};

// Uses neither the library nor the theme, which is what lets a reading thread call it.
Node Parse(const AssetFile& p_file) {
    return Node::Parse(p_file.ReadBytes(), p_file.Where().file);
}

/// Made by the first read ahead, after the start has set up everything that parsing uses, so that it is gone, with
/// its thread finished, before any of that is.
FilesAhead* g_readAhead = nullptr;

// Nothing here locks, so the library belongs to one thread at a time; the reading threads work on
// their AheadFile entries instead.
struct Library {
    std::vector<fs::path> roots;
    // By path below the roots, such as "images/hud/fuel.svg", so equal names in different folders
    // stay apart.
    std::map<std::string, CachedAsset, std::less<>> assets;
    // By bare name, unlike the assets.
    std::map<std::string, Handle<Object>, std::less<>> templates;
    std::unique_ptr<Scene> templateScene;
    std::set<std::string, std::less<>> loading;
    std::vector<ContentError> missingFiles;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

/// Marks a file as being loaded, to catch one that needs itself.
class LoadingMark {
public:
    // When the path is already marked, the constructor throws and no destructor runs, so the mark
    // of the outer load stays in place.
    LoadingMark(std::string p_file, const Location& p_askedFrom) : m_file(std::move(p_file)) {
        if (!TheLibrary().loading.insert(m_file).second) {
            throw ContentError(p_askedFrom, fmt::format("{} needs itself in order to load", m_file));
        }
    }
    ~LoadingMark() { TheLibrary().loading.erase(m_file); }

private:
    std::string m_file;
};

// Folder "data" with extension ".yaml" turns "ship" into "data/ship.yaml". With an empty folder
// and extension the name is already the whole path, which Assets::ReadYaml relies on.
std::string RelativePath(const AssetKind& p_kind, std::string_view p_name) {
    return fmt::format("{}{}{}{}", p_kind.folder, p_kind.folder.empty() ? "" : "/", p_name, p_kind.extension);
}

ContentError MissingFile(const AssetKind& p_kind, std::string_view p_name, const Location& p_askedFrom) {
    return {p_askedFrom, fmt::format("there is no content/{}", RelativePath(p_kind, p_name))};
}

AssetFile Require(const AssetKind& p_kind, std::string_view p_name, const Location& p_askedFrom) {
    std::optional<AssetFile> file = Assets::Find(p_kind, p_name);
    if (!file) {
        throw MissingFile(p_kind, p_name, p_askedFrom);
    }
    return *std::move(file);
}

// Follows "base" to the furthest ancestor, then lays each descendant over it on the way back. A
// base of {x: 1, y: 2} under {base: a, y: 3} gives {x: 1, y: 3}.
Node WithBases(const AssetKind& p_kind, const Node& p_fields, int p_depth = 0) {
    const Node& base = p_fields["base"];
    if (!base) {
        return p_fields;
    }
    // Only a node that still names a base gets here, so depths 0 to 16 may each read one and the
    // next fails.
    if (p_depth > kDeepestBase) {
        base.Fail("the asset is its own base");
    }
    const Node inherited = Require(p_kind, base.AsString(), base.Where()).ReadYaml();
    // "base" is taken out before merging, so it never reaches the described fields.
    return WithBases(p_kind, inherited, p_depth + 1).MergedWith(p_fields.Without("base"));
}

// The type comes from the merged map, so an asset may inherit it from its base. Without one, the
// type that the loader was made for is used.
std::shared_ptr<Asset> BuildDescribed(const AssetLoader& p_loader, const Node& p_written, std::string p_name) {
    const Node source = WithBases(p_loader.kind, p_written);
    const Node& typeName = source["type"];
    const Registry& registry = Registry::Instance();
    const RegisteredType* type = typeName ? registry.Find(typeName.AsString()) : registry.Find(*p_loader.type);
    if (!type || !type->newAsset) {
        if (typeName) {
            typeName.Fail(fmt::format("\"{}\" is not a registered kind of asset", typeName.AsString()));
        }
        source.Fail(
            fmt::format("expected a \"type\" that names a registered kind of {}", ShortTypeName(*p_loader.type)));
    }
    std::shared_ptr<Asset> asset(type->newAsset());
    // Name and place are set before the fields are read, so OnLoaded can already use them.
    asset->SetName(std::move(p_name));
    asset->SetWhere(source.Where());
    // dynamic_cast to void* gives the address of the complete object, which can differ from that
    // of its Asset part. "type" is removed because it is not a field, but OnLoaded still sees it.
    type->info->Read(dynamic_cast<void*>(asset.get()), source.Without("type"), {});
    asset->OnLoaded(source);
    return asset;
}

}  // namespace

std::string AssetFile::ReadBytes() const {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) {
        throw ContentError(Where(), "the file can't be read");
    }
    return *std::move(bytes);
}

// The theme is applied after parsing, so a file that was read ahead gets the theme in force when
// it is used.
Node AssetFile::ReadYaml() const {
    return Parameters::Theme().Apply(Assets::ParseFile(*this));
}

Location AssetFile::Where(int p_line) const {
    return Location::In("content/" + relative, p_line);
}

// The readers finish and their files are dropped first, so that nothing parsed from the old roots
// is handed out under the new ones.
void Assets::SetRoots(std::vector<fs::path> p_roots) {
    if (g_readAhead) {
        g_readAhead->Finish();
        g_readAhead->files.clear();
    }
    // Assigning a new Library empties the caches, the marks and the list of missing files along
    // with the roots.
    TheLibrary() = {std::move(p_roots)};
    Parameters::ForgetTheme();
    ForgetTemplateFiles();
}

std::optional<AssetFile> Assets::Find(const AssetKind& p_kind, std::string_view p_name) {
    // Names can come from a saved game, so none may lead out of the content.
    if (p_name.empty() || p_name.starts_with('/') || p_name.find("..") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string relative = RelativePath(p_kind, p_name);
    for (const fs::path& root : TheLibrary().roots) {
        std::error_code ignored;
        // The overload with an error code makes a path that can't be examined count as absent, and
        // the search goes on to the next root.
        if (fs::path path = root / relative; fs::is_regular_file(path, ignored)) {
            return AssetFile{std::string(p_name), relative, std::move(path)};
        }
    }
    return std::nullopt;
}

// The set sorts the names and merges a file that several roots have into one entry.
std::vector<std::string> Assets::List(const AssetKind& p_kind, std::string_view p_subfolder) {
    std::set<std::string> names;
    for (const fs::path& root : TheLibrary().roots) {
        const fs::path folder = root / p_kind.folder;
        std::error_code missing;
        // With the error code, a root that lacks this folder gives an empty range instead of
        // throwing.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / p_subfolder, missing)) {
            // Names are relative to the kind's folder even when a subfolder is listed, so they can
            // go straight to Find or Load.
            const std::string name = entry.path().lexically_relative(folder).generic_string();
            if (entry.is_regular_file() && name.ends_with(p_kind.extension)) {
                names.insert(name.substr(0, name.size() - p_kind.extension.size()));
            }
        }
    }
    return {names.begin(), names.end()};
}

// The cache is filled only at the end, so a load that throws leaves nothing behind and the next
// request tries again.
std::shared_ptr<Asset> Assets::Load(const AssetLoader& p_loader, std::string_view p_name, const Location& p_askedFrom) {
    const std::string relative = RelativePath(p_loader.kind, p_name);
    if (const auto cached = TheLibrary().assets.find(relative); cached != TheLibrary().assets.end()) {
        return cached->second.asset;
    }
    const AssetFile file = Require(p_loader.kind, p_name, p_askedFrom);
    // Stays until the function returns or throws, so a load of the same path from inside this one
    // is caught before it recurses.
    const LoadingMark mark(relative, p_askedFrom);
    std::shared_ptr<Asset> asset;
    if (p_loader.load) {
        asset = p_loader.load(file);
        if (!asset) {
            throw ContentError(file.Where(), fmt::format("expected a {}", ShortTypeName(*p_loader.type)));
        }
        // The stem drops folders too: "hud/fuel.svg" is named "fuel".
        asset->SetName(file.path.stem());
        asset->SetWhere(file.Where(1));
    } else {
        asset = BuildDescribed(p_loader, file.ReadYaml(), file.path.stem());
    }
    TheLibrary().assets[relative] = {asset, p_loader.kind.releasable};
    return asset;
}

// A map is built on the spot, without a name or a place in the cache, so each field that holds one
// gets its own asset.
std::shared_ptr<Asset> Assets::Read(const AssetLoader& p_loader, const Node& p_node) {
    if (p_node.IsMap() && !p_loader.load) {
        return BuildDescribed(p_loader, p_node, {});
    }
    if (p_loader.standIn && !Find(p_loader.kind, p_node.AsString())) {
        TheLibrary().missingFiles.push_back(MissingFile(p_loader.kind, p_node.AsString(), p_node.Where()));
        std::shared_ptr<Asset> standIn = p_loader.standIn();
        standIn->SetName(p_node.AsString());
        standIn->SetWhere(p_node.Where());
        return standIn;
    }
    return Load(p_loader, p_node.AsString(), p_node.Where());
}

const std::vector<ContentError>& Assets::MissingFiles() {
    return TheLibrary().missingFiles;
}

void Assets::ReadAhead(std::vector<AssetFile> p_files) {
    static FilesAhead readAhead;
    g_readAhead = &readAhead;
    std::vector<std::shared_ptr<AheadFile>> files;
    for (AssetFile& file : p_files) {
        std::string relative = file.relative;
        // A file still waiting from an earlier call is not queued twice.
        if (!readAhead.files.contains(relative)) {
            files.push_back(std::make_shared<AheadFile>(std::move(file)));
            readAhead.files.emplace(std::move(relative), files.back());
        }
    }
    // The future has to be kept, as dropping it would wait here for the thread. The lambda shares
    // ownership of its files, so ParseFile can erase their map entries meanwhile.
    readAhead.readers.push_back(std::async(std::launch::async, [files = std::move(files)] {
        for (const std::shared_ptr<AheadFile>& file : files) {
            if (file->claimed.exchange(true)) {
                continue;
            }
            try {
                file->parsed.set_value(Parse(file->file));
            } catch (...) {
                // Raised where the file is used, as if it were read there.
                file->parsed.set_exception(std::current_exception());
            }
        }
    }));
}

void Assets::ReadAhead(const AssetKind& p_kind) {
    std::vector<AssetFile> files;
    for (const std::string& name : List(p_kind)) {
        if (!TheLibrary().assets.contains(RelativePath(p_kind, name))) {
            // Find settles which root's file counts, just as a later load will.
            if (std::optional<AssetFile> file = Find(p_kind, name)) {
                files.push_back(*std::move(file));
            }
        }
    }
    ReadAhead(std::move(files));
}

Node Assets::ParseFile(const AssetFile& p_file) {
    if (g_readAhead) {
        if (const auto ahead = g_readAhead->files.find(p_file.relative); ahead != g_readAhead->files.end()) {
            const std::shared_ptr<AheadFile> file = ahead->second;
            // Erased before use because a promise gives out its future once. A later request for
            // the same file, such as a base with several heirs, parses it anew.
            g_readAhead->files.erase(ahead);
            // True means that the reading thread has it, so get waits for the result or rethrows
            // its error. Otherwise the claim is now ours and the thread will skip the file.
            if (file->claimed.exchange(true)) {
                return file->parsed.get_future().get();
            }
        }
    }
    return Parse(p_file);
}

Node Assets::ReadYaml(std::string_view p_relativePath) {
    return Require({}, p_relativePath, {}).ReadYaml();
}

Handle<Object> Assets::LoadTemplate(std::string_view p_name, const Location& p_askedFrom) {
    Library& library = TheLibrary();
    // An entry whose handle no longer tests true is built again and overwritten below.
    if (const auto cached = library.templates.find(p_name); cached != library.templates.end() && cached->second) {
        return cached->second;
    }
    if (!library.templateScene) {
        library.templateScene = std::make_unique<Scene>("templates");
    }
    // Templates share the set of marks with assets, and the folder in the path keeps the two
    // apart.
    const LoadingMark mark(RelativePath(kTemplateFiles, p_name), p_askedFrom);
    const Handle<Object> root = TreeBuilder::BuildAlone(PlanTemplate(p_name, p_askedFrom), *library.templateScene);
    library.templates[std::string(p_name)] = root;
    return root;
}

bool Assets::HasTemplate(std::string_view p_name) {
    return Find(kTemplateFiles, p_name).has_value();
}

void Assets::ReleaseUnused() {
    const auto isUnused = [](const auto& p_entry) {
        // A count of 1 is the cache's own reference.
        return p_entry.second.releasable && p_entry.second.asset.use_count() == 1;
    };
    // Dropping one asset can leave those that it held unused.
    while (std::erase_if(TheLibrary().assets, isUnused) > 0) {
    }
}

void Assets::ForEachLoaded(const std::function<void(Asset&)>& p_visit) {
    for (const auto& [path, cached] : TheLibrary().assets) {
        p_visit(*cached.asset);
    }
}

void Assets::FailWrongType(const Asset& p_asset, const std::type_info& p_wanted, const Location& p_askedFrom) {
    // Without an asking place, the error points at the asset's own file.
    throw ContentError(p_askedFrom.file.empty() ? p_asset.Where() : p_askedFrom,
                       fmt::format("expected a {}, but \"{}\" is a {}", ShortTypeName(p_wanted), p_asset.Name(),
                                   ShortTypeName(typeid(p_asset))));
}

}  // namespace engine
