#pragma once

#include <vector>

#include "OggClip.h"

namespace soundcheck {

// How a loop's end meets its start, on one channel. `jump` is the step from the last sample to
// the first, `bend` the change of slope across the seam; each is held against the largest step
// and slope change found in the few milliseconds on either side, so a seam passes when it looks
// like any other moment of the sound and fails when it clicks.
struct LoopSeam {
    double jump = 0;
    double jumpLimit = 0;
    double bend = 0;
    double bendLimit = 0;

    bool Smooth() const { return jump <= jumpLimit && bend <= bendLimit; }
};

// Measurements of decoded sound.
class SoundMeasures {
public:
    static double SamplePeak(const std::vector<float>& samples);
    // The peak between the samples as well (four times oversampled, windowed-sinc
    // interpolation), over every channel.
    static double TruePeak(const OggClip& clip);
    static LoopSeam Seam(const std::vector<float>& channel, int sampleRate);
    // The part of the energy above `hz`, all channels together, from 0 to 1.
    static double ShareAbove(const OggClip& clip, double hz);
    static double Decibels(double amplitude);
};

}  // namespace soundcheck
