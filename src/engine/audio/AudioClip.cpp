/*
 * Finds out how long a sound file is, and from that whether it is streamed. Loading keeps just the
 * path and the place to name in errors; the first call for the length opens the file, and the
 * result is kept. The pages are tried first, and libsndfile is asked when they are not as
 * expected. It is then that a bad file throws a ContentError, which the length turns into a log
 * line and the content check raises inside its report.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.hh>

#include <algorithm>
#include <fstream>
#include <optional>
#include <span>

#include "engine/assets/Assets.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr double kLongestUnstreamedSeconds = 15.0;

constexpr std::size_t kPageHeaderBytes = 27;
/// The first page holds only the stream's identification.
constexpr std::size_t kFirstPageBytes = 4096;
/// Enough for the largest page there can be.
constexpr std::size_t kLastPageBytes = kPageHeaderBytes + 255 + 255 * 255;

// Starts from the last byte, which is the highest: 44 AC 00 00 in hexadecimal gives 0xAC44, a rate
// of 44100.
std::uint64_t ReadLittleEndian(std::span<const unsigned char> p_bytes) {
    std::uint64_t value = 0;
    for (std::size_t index = p_bytes.size(); index-- > 0;) {
        value = value << 8 | p_bytes[index];
    }
    return value;
}

/// The bytes of a whole page that starts at this offset, or none.
std::optional<std::span<const unsigned char>> PageAt(std::span<const unsigned char> p_bytes, std::size_t p_offset) {
    constexpr std::string_view kCapture = "OggS";
    if (p_bytes.size() < p_offset + kPageHeaderBytes ||
        !std::equal(kCapture.begin(), kCapture.end(), p_bytes.begin() + static_cast<std::ptrdiff_t>(p_offset))) {
        return std::nullopt;
    }
    const std::size_t segments = p_bytes[p_offset + 26];
    if (p_bytes.size() < p_offset + kPageHeaderBytes + segments) {
        return std::nullopt;
    }
    // The table behind the fixed header gives each segment's size in one byte. Two segments of 255
    // and 10 make a page of 27 + 2 + 265 = 294 bytes.
    std::size_t size = kPageHeaderBytes + segments;
    for (std::size_t segment = 0; segment < segments; ++segment) {
        size += p_bytes[p_offset + kPageHeaderBytes + segment];
    }
    if (p_bytes.size() < p_offset + size) {
        return std::nullopt;
    }
    return p_bytes.subspan(p_offset, size);
}

std::vector<unsigned char> ReadBytes(std::ifstream& p_file, std::streamoff p_from, std::size_t p_count) {
    std::vector<unsigned char> bytes(p_count);
    // An earlier read that hit the end of a short file leaves the stream failed, and the seek
    // would do nothing until that is cleared.
    p_file.clear();
    p_file.seekg(p_from);
    p_file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(p_count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(p_file.gcount(), 0)));
    return bytes;
}

/// The length that an Ogg Vorbis file states in its pages: the number of the sample at the end of its last page,
/// over the rate in its first. The decoder would give the same, but it sets up all its tables first, which is a
/// hitch when a clip plays for the first time. Anything unexpected is left to the decoder.
std::optional<double> ReadLengthFromPages(const std::filesystem::path& p_path) {
    std::ifstream file(p_path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
    const std::vector<unsigned char> head = ReadBytes(file, 0, kFirstPageBytes);
    const std::optional<std::span<const unsigned char>> first = PageAt(head, 0);
    constexpr std::string_view kIdentification = "\x01vorbis";
    const std::size_t packet = first ? kPageHeaderBytes + (*first)[26] : 0;
    // Sixteen bytes reach to the end of the rate, which is read below: the channel count is at 11
    // and the rate at 12 to 15.
    if (!first || first->size() < packet + 16 ||
        !std::equal(kIdentification.begin(), kIdentification.end(),
                    first->begin() + static_cast<std::ptrdiff_t>(packet))) {
        return std::nullopt;
    }
    const unsigned channels = (*first)[packet + 11];
    const std::uint64_t rate = ReadLittleEndian(first->subspan(packet + 12, 4));

    const std::streamoff tailStart = std::max<std::streamoff>(size - static_cast<std::streamoff>(kLastPageBytes), 0);
    const std::vector<unsigned char> tail = ReadBytes(file, tailStart, static_cast<std::size_t>(size - tailStart));
    for (std::size_t offset = tail.size(); offset-- > 0;) {
        const std::optional<std::span<const unsigned char>> page = PageAt(tail, offset);
        // The capture bytes can also turn up inside sound data, so a page counts only if it ends
        // exactly where the file does.
        if (!page || offset + page->size() != tail.size()) {
            continue;
        }
        const bool sameStream = ReadLittleEndian(page->subspan(14, 4)) == ReadLittleEndian(first->subspan(14, 4));
        const std::uint64_t frames = ReadLittleEndian(page->subspan(6, 8));
        constexpr std::uint64_t kMostFrames = std::uint64_t{1} << 48;
        // A last page from another stream does not tell the first one's length. The upper limit
        // also turns away the all-ones position of a page on which no packet ends.
        if (!sameStream || channels < 1 || channels > 2 || rate == 0 || frames == 0 || frames > kMostFrames) {
            return std::nullopt;
        }
        return static_cast<double>(static_cast<sf_count_t>(frames)) / static_cast<int>(rate);
    }
    return std::nullopt;
}

double ReadLength(const AudioClip& p_clip) {
    if (p_clip.Path().empty()) {
        throw ContentError(p_clip.Where(), fmt::format("there is no content/audio/{}.ogg", p_clip.Name()));
    }
    const SndfileHandle file(p_clip.Path().string());
    if (file.error() != 0) {
        throw ContentError(p_clip.Where(), fmt::format("expected a sound file: {}", file.strError()));
    }
    if (file.channels() > 2 || file.frames() <= 0) {
        throw ContentError(p_clip.Where(), "expected some sound, in one or two channels");
    }
    return static_cast<double>(file.frames()) / file.samplerate();
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const AssetFile& p_file) {
    auto clip = std::make_shared<AudioClip>();
    clip->m_path = p_file.path;
    clip->SetWhere(p_file.Where());
    return clip;
}

double AudioClip::Length() const {
    if (!m_length) {
        // Set before the attempt, so that a failure is remembered too and is neither retried nor
        // logged again.
        m_length = 0.0;
        try {
            const std::optional<double> stated = ReadLengthFromPages(m_path);
            m_length = stated ? *stated : ReadLength(*this);
        } catch (const ContentError& error) {
            LogError("{}", error.what());
        }
    }
    return *m_length;
}

bool AudioClip::IsStreamed() const {
    return Length() > kLongestUnstreamedSeconds;
}

void AudioClip::Check(CheckReport& p_report) const {
    // Goes straight to libsndfile, past the pages and the kept length, so a file that only the
    // quick way would accept is still reported.
    p_report.Try([this] { ReadLength(*this); });
}

}  // namespace engine
