#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A mono sound held as samples in -1..1; the game's clips are synthesised, never read from files.
struct AudioClip {
  std::string id;
  int sampleRate = 22050;
  std::vector<float> samples;

  double lengthSeconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
  // The samples played at a pitch and heard at another rate: pitch 2 is an octave up and
  // half as long. Linear interpolation; a pitch of 0 or less gives nothing.
  std::vector<float> resampled(float pitch, int outputRate) const;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
