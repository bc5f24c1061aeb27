#pragma once

namespace interface {

// A screen rewarded by an end-of-run video: its video button calls this when the video ends.
class IVideoWatchedListener {
 public:
  virtual ~IVideoWatchedListener() = default;
  virtual void VideoWatched() = 0;
};

}  // namespace interface
