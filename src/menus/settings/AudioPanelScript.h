#pragma once

#include "menus/settings/SettingsSection.h"

namespace tq {

/// The volumes of the music and of the sounds, each from 0 to 1.
class AudioPanelScript : public SettingsSection {
public:
    float volumeChangeStep = 0.1f;

    Ref<Text> MusicText, MusicSliderText, SoundText, SoundSliderText;
    Ref<Slider> MusicSlider, SoundSlider;
    Ref<Button> MusicDecreaseButton, MusicIncreaseButton, SoundDecreaseButton, SoundIncreaseButton;

    // These reach the mixer only.
    static void SetMusicVolume(float volume);
    static void SetSoundsVolume(float volume);

    // These reach the record, the mixer and the controls.
    void changeMusicVolume(float musicLvl);
    void changeSoundsVolume(float soundsLvl);
    void DecreaseMusicVolumeStep();
    void IncreaseMusicVolumeStep();
    void DecreaseSoundVolumeStep();
    void IncreaseSoundVolumeStep();

    void SetStrings() override;

    /// It applies the record's volumes too.
    void showRecord() override;
    void fields(Fields& f) override;

private:
    void Init() override;
    void SetMusicSlider() const;
    void setMusicSliderText() const;
    void SetSoundSlider() const;
    void setSoundSliderText() const;

    /// Clicks, and gives the volume one step away.
    float stepped(float volume, bool increase) const;
};

}  // namespace tq
