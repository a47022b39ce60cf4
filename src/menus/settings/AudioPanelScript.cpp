#include "menus/settings/AudioPanelScript.h"

#include "core/GameController.h"
#include "core/L.h"
#include "core/settings/Volume.h"
#include "menus/Captions.h"
#include "menus/music/MusicManager.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Slider.h"

namespace tq {
namespace {

void setMixerVolume(std::string_view parameter, float volume) {
    if (MusicManager::instance)
        MusicManager::instance->masterAudioMixer.setFloat(parameter, decibelsOfVolume(volume));
}

void showVolume(Slider& slider, Text& percentage, float volume) {
    slider.setValueWithoutNotify(volume);
    percentage.setText(fmt::format("{}%", roundToInt(slider.value() * 100)));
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
    connectSteps(*MusicDecreaseButton, *MusicIncreaseButton,
                 [this](bool increase) { changeMusicVolume(stepped(game().global.musicVol, increase)); });
    connectSteps(*SoundDecreaseButton, *SoundIncreaseButton,
                 [this](bool increase) { changeSoundsVolume(stepped(game().global.soundVol, increase)); });
}

void AudioPanelScript::SetStrings() {
    setTitle(MusicText, L::music);
    setTitle(SoundText, L::sound);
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
    game().global.musicVol = musicLvl;
    SetMusicVolume(musicLvl);
    showVolume(*MusicSlider, *MusicSliderText, musicLvl);
}

void AudioPanelScript::changeSoundsVolume(float soundsLvl) {
    game().global.soundVol = soundsLvl;
    SetSoundsVolume(soundsLvl);
    showVolume(*SoundSlider, *SoundSliderText, soundsLvl);
}

float AudioPanelScript::stepped(float volume, bool increase) const {
    MusicManager::playClick();
    return clamp01(volume + (increase ? volumeChangeStep : -volumeChangeStep));
}

}  // namespace tq
