/*
 * Keeps the record in `game().global`, the mixer and the controls in step for both volumes. Slider
 * moves and step buttons alike end in changeMusicVolume() or changeSoundsVolume(), which store the
 * value, send it to the mixer and then redraw slider and percentage from the record. showRecord()
 * sends the stored values down the same path.
 */
#include "menus/settings/AudioPanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/settings/Volume.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "platform/scene/Fields.h"
#include "platform/text/Culture.h"
#include "platform/ui/controls/Slider.h"

namespace tq {
namespace {

// Without a music manager this does nothing, so a volume set that early must be sent again later.
// The mixer takes decibels, while the record and sliders count from 0 to 1.
void setMixerVolume(std::string_view parameter, float volume) {
    if (MusicManager::instance)
        MusicManager::instance->masterAudioMixer.setFloat(parameter, decibelsOfVolume(volume));
}

std::string percentOf(float volume) {
    // Clamped for display only: 0.456 reads as 46 and 1.3 as 100, while the record stays as it is.
    return culture::percent(roundToInt(clamp01(volume) * 100));
}

}  // namespace

REGISTER_COMPONENT(AudioPanelScript);

void AudioPanelScript::fields(Fields& f) {
    FIELDS(f, MusicText, MusicSliderText, MusicSlider, MusicDecreaseButton, MusicIncreaseButton);
    FIELDS(f, SoundText, SoundSliderText, SoundSlider, SoundDecreaseButton, SoundIncreaseButton);
}

void AudioPanelScript::Init() {
    MusicSlider->onValueChanged.connect(*this, &AudioPanelScript::changeMusicVolume);
    SoundSlider->onValueChanged.connect(*this, &AudioPanelScript::changeSoundsVolume);
    MusicDecreaseButton->onClick.connect(*this, &AudioPanelScript::DecreaseMusicVolumeStep);
    MusicIncreaseButton->onClick.connect(*this, &AudioPanelScript::IncreaseMusicVolumeStep);
    SoundDecreaseButton->onClick.connect(*this, &AudioPanelScript::DecreaseSoundVolumeStep);
    SoundIncreaseButton->onClick.connect(*this, &AudioPanelScript::IncreaseSoundVolumeStep);
}

void AudioPanelScript::SetStrings() {
    setTitle(MusicText, L::music);
    setTitle(SoundText, L::sound);
    // The percentages follow the language too: 100 % in French.
    setMusicSliderText();
    setSoundSliderText();
}

void AudioPanelScript::showRecord() {
    changeMusicVolume(game().global.musicVol);
    changeSoundsVolume(game().global.soundVol);
}

void AudioPanelScript::SetMusicVolume(float volume) {
    setMixerVolume("musicVol", volume);
}

void AudioPanelScript::SetSoundsVolume(float volume) {
    setMixerVolume("soundsVol", volume);
}

void AudioPanelScript::changeMusicVolume(float musicLvl) {
    // Stored first, because SetMusicSlider() and setMusicSliderText() read the record and not the
    // argument.
    game().global.musicVol = musicLvl;
    SetMusicVolume(musicLvl);
    SetMusicSlider();
    setMusicSliderText();
}

void AudioPanelScript::DecreaseMusicVolumeStep() {
    changeMusicVolume(stepped(game().global.musicVol, false));
}

void AudioPanelScript::IncreaseMusicVolumeStep() {
    changeMusicVolume(stepped(game().global.musicVol, true));
}

void AudioPanelScript::SetMusicSlider() const {
    // Set without notice, since `onValueChanged` leads to changeMusicVolume(), which calls this
    // method.
    MusicSlider->setValueWithoutNotify(game().global.musicVol);
}

void AudioPanelScript::setMusicSliderText() const {
    MusicSliderText->setText(percentOf(game().global.musicVol));
}

void AudioPanelScript::changeSoundsVolume(float soundsLvl) {
    // The same order as for the music: the slider and its text below read this value back.
    game().global.soundVol = soundsLvl;
    SetSoundsVolume(soundsLvl);
    SetSoundSlider();
    setSoundSliderText();
}

void AudioPanelScript::DecreaseSoundVolumeStep() {
    changeSoundsVolume(stepped(game().global.soundVol, false));
}

void AudioPanelScript::IncreaseSoundVolumeStep() {
    changeSoundsVolume(stepped(game().global.soundVol, true));
}

void AudioPanelScript::SetSoundSlider() const {
    SoundSlider->setValueWithoutNotify(game().global.soundVol);
}

void AudioPanelScript::setSoundSliderText() const {
    SoundSliderText->setText(percentOf(game().global.soundVol));
}

// The click sounds even when the volume is already at its limit. With a step of 0.1, going up from
// 0.95 gives 1 and going down from 0.05 gives 0.
float AudioPanelScript::stepped(float volume, bool increase) const {
    MusicManager::playClick();
    return clamp01(volume + (increase ? volumeChangeStep : -volumeChangeStep));
}

}  // namespace tq
