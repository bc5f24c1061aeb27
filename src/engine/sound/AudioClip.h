#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Samples made the first time they are needed, once even when asked from two threads: a clip
// read with a template waits until it is heard (a tune takes longer to make than a frame).
class DeferredSamples {
 public:
  explicit DeferredSamples(std::function<std::vector<float>()> make) : make_(std::move(make)) {}
  const std::vector<float>& samples();

 private:
  std::once_flag made_;
  std::function<std::vector<float>()> make_;
  std::vector<float> samples_;
};

// A mono sound held as samples in -1..1; the game's clips are synthesised, never read from files.
struct AudioClip {
  std::string id;
  int sampleRate = 22050;
  std::vector<float> samples;
  // Set for a clip made when first heard; its samples are then heard()'s, not `samples`.
  std::shared_ptr<DeferredSamples> deferred = nullptr;

  const std::vector<float>& heard() const { return deferred ? deferred->samples() : samples; }
  double lengthSeconds() const { return sampleRate > 0 ? double(heard().size()) / sampleRate : 0.0; }
  // The samples played at a pitch and heard at another rate: pitch 2 is an octave up and
  // half as long. Linear interpolation; a pitch of 0 or less gives nothing.
  std::vector<float> resampled(float pitch, int outputRate) const;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
