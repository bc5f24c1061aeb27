#pragma once
#include <string>

namespace engine {

// The key-value preference store: integers, floats and strings under string keys, kept in
// "preferences.json" in the data folder and written through at every change. A key holds one
// value; reading it as another type gives the fallback. A file that cannot be read is kept
// aside as "preferences.json.damaged" and the store starts empty.
class Preferences {
 public:
  static bool hasKey(const std::string& key);
  static int getInt(const std::string& key, int fallback = 0);
  static float getFloat(const std::string& key, float fallback = 0.0f);
  static std::string getString(const std::string& key, const std::string& fallback = "");

  static void setInt(const std::string& key, int value);
  static void setFloat(const std::string& key, float value);
  static void setString(const std::string& key, const std::string& value);

  // Reads the file again at the next use, as at a new launch.
  static void reload();
};

}  // namespace engine
