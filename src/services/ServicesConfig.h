#pragma once
#include <map>
#include <string>

namespace services {

// The outside services' configuration, read once from content/services.json: the advertising
// service's game id and test mode, and the games service's ids behind the game's constant names.
struct ServicesConfig {
  std::string adsGameId;
  bool adsTestMode = true;
  std::map<std::string, std::string> serviceIds;  // constant name -> the service's id

  static const ServicesConfig& Get();
  // Reads the file again at the next Get (tests).
  static void Reload();
};

}  // namespace services
