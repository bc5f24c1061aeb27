/*
 * Fills a deferred clip's samples on first demand and converts a clip to another pitch and output
 * rate by reading between its samples.
 */
#include "engine/sound/AudioClip.h"

#include <cmath>

namespace engine {

const std::vector<float>& DeferredSamples::samples() {
  std::call_once(made_, [this] {
    samples_ = make_();
    // Frees what the maker captured. If making throws, this is not reached and the next call tries
    // again.
    make_ = nullptr;
  });
  return samples_;
}

std::vector<float> AudioClip::resampled(float pitch, int outputRate) const {
  const std::vector<float>& samples = heard();
  std::vector<float> out;
  if (pitch <= 0 || outputRate <= 0 || sampleRate <= 0 || samples.empty()) return out;
  // Source samples per output sample: 22050 Hz at pitch 1 into 44100 Hz steps by 0.5.
  const double step = double(sampleRate) * pitch / outputRate;
  const auto count = static_cast<std::size_t>(std::floor(double(samples.size()) / step));
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double position = i * step;
    const auto index = static_cast<std::size_t>(position);
    const double fraction = position - double(index);
    const float a = samples[index];
    const float b = index + 1 < samples.size() ? samples[index + 1] : 0.0f;
    out.push_back(static_cast<float>(a + (b - a) * fraction));
  }
  return out;
}

}  // namespace engine
