/*
 * Writes and reads clips of one channel, as Ogg Vorbis when the path ends in .ogg and as 16-bit
 * WAV otherwise. WAV samples are multiplied by fullScale on the way out and divided by it on the
 * way in, so they come back the same but for rounding. Writing Ogg goes from blocks of samples to
 * packets and then to pages, through library state that OggWriter owns. A file that cannot be
 * opened or written throws std::runtime_error.
 */
#include "clip_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace tarnwick::sound {
namespace {

constexpr float fullScale = 32767;
// The bytes that writeWav() puts before the first sample; readWav() skips as many.
constexpr int wavHeaderSize = 44;
constexpr int blockSize = 4096;
constexpr float vorbisQuality = 0.5f;

void writeWav(std::ostream& out, const Samples& samples) {
    const auto put = [&](long value, int bytes) {
        // Lowest byte first, as WAV wants it: 258 in two bytes is written as 2, 1.
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> 8 * i));
    };
    const long dataSize = 2 * std::ssize(samples);
    out << "RIFF";
    // The size leaves out the eight bytes up to and including itself. For 1000 samples it is 2036.
    put(wavHeaderSize - 8 + dataSize, 4);
    out << "WAVEfmt ";
    put(16, 4);  // size of this chunk
    put(1, 2);   // uncompressed
    put(1, 2);   // channels
    put(sampleRate, 4);
    put(2 * sampleRate, 4);  // bytes a second
    put(2, 2);               // bytes a sample
    put(16, 2);              // bits a sample
    out << "data";
    put(dataSize, 4);
    // Samples must lie within -1 to 1, because only the low two bytes are kept: 1.2 would become
    // 39320 and be read back as -26216.
    for (float sample : samples) put(std::lround(sample * fullScale), 2);
}

Samples readWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The header is skipped unread, so the file must be laid out as writeWav() does it. If the
    // file did not open, the seek fails as well.
    if (!in.seekg(wavHeaderSize)) throw std::runtime_error("cannot read " + path.string());
    Samples samples;
    for (unsigned char bytes[2]; in.read(reinterpret_cast<char*>(bytes), 2);) {
        // The cast brings back the sign: bytes 255 and 255 make 65535, which becomes -1.
        samples.push_back(static_cast<std::int16_t>(bytes[0] | bytes[1] << 8) / fullScale);
    }
    return samples;
}

// Owns the Vorbis library's state while one stream is written.
class OggWriter {
public:
    explicit OggWriter(std::ostream& out) : out(out) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, sampleRate, vorbisQuality) != 0) {
            throw std::runtime_error("cannot start the Vorbis encoder");
        }
        // Each of these is built on the one before, so the order matters.
        vorbis_analysis_init(&encoder, &info);
        vorbis_block_init(&encoder, &block);
        ogg_stream_init(&stream, 1);
    }
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;
    ~OggWriter() {
        // Cleared in the reverse order, as the block and the encoder still refer to what was set
        // up before them.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&encoder);
        vorbis_info_clear(&info);
    }

    // Good for one call only, since it ends the stream.
    void write(const Samples& samples) {
        vorbis_comment comment{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        writePages();  // Sound must start on a page of its own.

        // 10000 samples go in as 4096, 4096 and 1808. An empty clip skips the loop and still gets
        // its headers and its end.
        for (std::size_t start = 0; start < samples.size(); start += blockSize) {
            const int count = static_cast<int>(std::min<std::size_t>(blockSize, samples.size() - start));
            std::copy_n(&samples[start], count, vorbis_analysis_buffer(&encoder, count)[0]);
            encode(count);
        }
        encode(0);  // An empty block ends the stream.
        writePages();
    }

private:
    std::ostream& out;
    vorbis_info info;
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;

    void encode(int count) {
        vorbis_analysis_wrote(&encoder, count);
        // The library cuts blocks of its own size, so one call may bring none or several. All that
        // are ready must be taken out before more samples go in.
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            // No packet is asked for here, because the bitrate manager hands them out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet) == 1;) {
                ogg_stream_packetin(&stream, &packet);
            }
        }
    }

    void writePages() {
        // Flushing also gives out a page that is only partly full, without which the last packets
        // would stay behind.
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            out.write(reinterpret_cast<const char*>(page.header), page.header_len);
            out.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }
};

Samples readOgg(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error("cannot read " + path.string());
    Samples samples;
    float** channels = nullptr;
    for (long count; (count = ov_read_float(&file, &channels, blockSize, nullptr)) > 0;) {
        // The decoder owns this buffer and reuses it, so the samples are copied at once. Only the
        // first channel is kept.
        samples.insert(samples.end(), channels[0], channels[0] + count);
    }
    // Closes the file as well.
    ov_clear(&file);
    return samples;
}

}  // namespace

void writeClip(const std::filesystem::path& path, const Samples& samples) {
    std::ofstream out(path, std::ios::binary);
    if (path.extension() == ".ogg") {
        OggWriter(out).write(samples);
    } else {
        writeWav(out, samples);
    }
    // The one check for the whole writing: a stream that failed to open or to take some bytes
    // stays failed until here, and the flush brings out errors of what was still buffered.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

Samples readClip(const std::filesystem::path& path) {
    return path.extension() == ".ogg" ? readOgg(path) : readWav(path);
}

}  // namespace tarnwick::sound
