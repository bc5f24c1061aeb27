/*
 * Connects the options popup to the preferences, the language and the games service. awake keeps
 * the popup's size and binds the controls; Show then opens the menu, stores the connection, copies
 * the saved switches into the toggles and starts the pop-in. From the first Show on, a routine
 * keeps the sign-in and sign-out buttons in step with the service. The language choice is static
 * and so outlives a single menu object.
 */
#include "interface/home/OptionsMenu.h"

#include "engine/platform/GamesService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "interface/ScreenSound.h"
#include "interface/home/CreditsMenu.h"
#include "interface/home/HomePopIn.h"
#include "services/GamesServiceConnection.h"
#include "services/Lang.h"
#include "services/PreferencesHelper.h"

namespace interface {

namespace {

engine::ui::Toggle* toggleOf(const engine::ObjectRef& ref) {
  engine::Object* o = ref.get();
  return o ? o->getComponent<engine::ui::Toggle>() : nullptr;
}

void onClick(engine::Object* o, std::function<void()> handler) {
  if (auto* button = o ? o->getComponent<engine::ui::Button>() : nullptr) button->AddListener(std::move(handler));
}

}  // namespace

void OptionsMenu::awake() {
  Menu<OptionsMenu>::awake();
  // Taken before any pop-in: during the tween the scale is a passing value, and reading it then
  // would give the wrong target size.
  if (engine::Object* popup = object()->findChild("Popup")) popupSize_ = popup->localScale;
  if (auto* toggle = toggleOf(musicToggle)) toggle->AddListener([this](bool on) { OnMusicToggle(on); });
  if (auto* toggle = toggleOf(soundToggle)) toggle->AddListener([this](bool on) { OnSoundToggle(on); });
  if (auto* toggle = toggleOf(passSoundToggle)) toggle->AddListener([this](bool on) { OnPassSoundToggle(on); });
  onClick(signInButton.get(), [this] { SignIn(); });
  onClick(signOutButton.get(), [this] { SignOut(); });
  onClick(languageButton.get(), [this] { OnLanguageClicked(); });
  onClick(object()->findByPath("Popup/Credits"), [this] { CreditsClicked(); });
  onClick(object()->findByPath("Popup/Close"), [this] { CloseClicked(); });
}

void OptionsMenu::Show(services::GamesServiceConnection* connection) {
  Open();
  // Open may leave no usable menu; the lines below need the instance.
  if (!instance || !IsOpen()) return;
  instance->connection_ = connection;
  instance->SetToggles();
  PopInHomePanel(instance->object()->findChild("Popup"), instance->popupSize_);
  // The routine never ends by itself, so reopening the same menu must not add a second one.
  if (!instance->checking_) {
    instance->checking_ = true;
    instance->startRoutine(instance->CheckSignIn());
  }
}

void OptionsMenu::SetToggles() {
  // Without notice: showing the stored state must not store it again.
  if (auto* toggle = toggleOf(musicToggle)) toggle->setIsOnWithoutNotify(services::PreferencesHelper::MusicIsEnabled());
  if (auto* toggle = toggleOf(soundToggle)) toggle->setIsOnWithoutNotify(services::PreferencesHelper::SoundIsEnabled());
  if (auto* toggle = toggleOf(passSoundToggle))
    toggle->setIsOnWithoutNotify(services::PreferencesHelper::PassSoundIsEnabled());
}

void OptionsMenu::OnMusicToggle(bool on) { services::PreferencesHelper::SaveMusicIsEnabled(on); }
void OptionsMenu::OnSoundToggle(bool on) { services::PreferencesHelper::SaveSoundIsEnabled(on); }
void OptionsMenu::OnPassSoundToggle(bool on) { services::PreferencesHelper::SavePassSoundIsEnabled(on); }

// Switches between two languages: "fr" becomes "en", and anything else becomes "fr". The first
// click starts from the language in use, later ones from the last choice.
void OptionsMenu::OnLanguageClicked() {
  if (language_.empty()) language_ = services::Lang::LanguageCode();
  language_ = language_ == "fr" ? "en" : "fr";
  // Texts already on screen keep theirs until the next scene.
  services::Lang::SetLanguage(language_);
}

void OptionsMenu::SignIn() {
  // The handle is empty when Show was given no connection; the click is then ignored.
  if (auto* connection = connection_.get()) connection->Authenticate();
}

void OptionsMenu::SignOut() {
  if (auto* connection = connection_.get()) connection->LogOut();
}

void OptionsMenu::CreditsClicked() {
  if (CreditsMenu::IsOpen())
    CreditsMenu::Hide();
  else
    CreditsMenu::Show();
}

void OptionsMenu::CloseClicked() {
  // Clicks that arrive while the menu is closing would otherwise repeat the sound and the close.
  if (IsClosing()) return;
  PlayScreenSound(closeSound);
  Close();
}

// Exactly one of the two buttons is active after each round when both exist. Asking the service
// every delay seconds also catches sign-ins that did not start from this menu.
engine::Routine OptionsMenu::CheckSignIn() {
  for (;;) {
    const bool signedIn = engine::GamesService::current().isAuthenticated();
    if (engine::Object* o = signInButton.get()) o->setActive(!signedIn);
    if (engine::Object* o = signOutButton.get()) o->setActive(signedIn);
    co_await engine::WaitSeconds{delay};
  }
}

}  // namespace interface
