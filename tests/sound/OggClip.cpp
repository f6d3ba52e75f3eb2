#include "OggClip.h"

#include <vorbis/vorbisfile.h>

#include <memory>

namespace soundcheck {

namespace {

struct FileCloser {
    void operator()(OggVorbis_File* file) const {
        ov_clear(file);
        delete file;
    }
};

}  // namespace

std::vector<float> OggClip::Channel(int channel) const {
    std::vector<float> out;
    out.reserve(frames());
    for (size_t f = 0; f < frames(); ++f)
        out.push_back(samples[f * channels + channel]);
    return out;
}

std::optional<OggClip> OggClip::Decode(const std::filesystem::path& file, std::string& error) {
    auto* raw = new OggVorbis_File();
    if (ov_fopen(file.string().c_str(), raw) != 0) {
        delete raw;
        error = "not an Ogg Vorbis file";
        return std::nullopt;
    }
    const std::unique_ptr<OggVorbis_File, FileCloser> vf(raw);
    const vorbis_info* info = ov_info(vf.get(), -1);
    if (!info || info->channels <= 0) {
        error = "no Vorbis stream";
        return std::nullopt;
    }
    OggClip clip;
    clip.sampleRate = static_cast<int>(info->rate);
    clip.channels = info->channels;
    const ogg_int64_t total = ov_pcm_total(vf.get(), -1);
    if (total > 0) clip.samples.reserve(static_cast<size_t>(total) * clip.channels);
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long got = ov_read_float(vf.get(), &pcm, 4096, &section);
        if (got == 0) break;
        if (got < 0) {
            error = "damaged Vorbis data";
            return std::nullopt;
        }
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < clip.channels; ++c)
                clip.samples.push_back(pcm[c][i]);
    }
    if (clip.samples.empty()) {
        error = "no samples";
        return std::nullopt;
    }
    return clip;
}

}  // namespace soundcheck
