/*
 * Names the keys under which the options menu keeps its values on the device, and converts flags
 * to and from the stored integers. The strings are the storage format: changing one makes the
 * value a player already saved unreachable, and the default is used instead.
 */
#pragma once

namespace settings {

// The device-local keys of the options menu; flags are kept as 1 and 0.
struct AllOptionsKeyPro {
  static constexpr const char* AntiAliasing = "GameName.AntiAliasing";
  static constexpr const char* AnisoTropic = "GameName.AnisoTropic";
  static constexpr const char* BlendWeight = "GameName.BlendWeight";
  static constexpr const char* QualityLevel = "GameName.QualityLevel";
  // The trailing underscore is part of the key. The stored number is a position in the list of
  // offered resolutions, not a width or height.
  static constexpr const char* ResolutionScreen = "GameName.ResolutionScreen_";
  static constexpr const char* ResolutionMode = "GameName.ResolutionMode";
  static constexpr const char* VSyncCount = "GameName.VSyncCount";
  static constexpr const char* TextureLimit = "GameName.TextureLimit";
  static constexpr const char* ShadowCascade = "GameName.ShadowCascade";
  static constexpr const char* ShowFPS = "GameName.ShowFPS";
  static constexpr const char* SoundVolumen = "GameName.SoundVolumen";
  static constexpr const char* MusicVolumen = "GameName.MusicVolumen";
  static constexpr const char* TotalVolumen = "GameName.TotalVolumen";
  static constexpr const char* Volumen = "GameName.Volumen";
  static constexpr const char* ShadowDistance = "GameName.ShadowDistance";
  static constexpr const char* ShadowProjection = "GameName.ShadowProjection";
  static constexpr const char* ShadowEnable = "GameName.ShadowEnable";
  static constexpr const char* Brightness = "GameName.Brightness";
  static constexpr const char* RealtimeReflection = "GameName.RealtimeReflection";
  static constexpr const char* LoadBias = "GameName.LoadBias";
  static constexpr const char* HudScale = "GameName.HudScale";
  static constexpr const char* PauseAudio = "GameName.PauseAudio";
  static constexpr const char* CurrentLanguage = "GameName.CurrentLanguage";

  // Only 1 counts as true; 0, 2 and -1 all read as false. BoolToInt writes just 1 and 0, so a
  // saved flag comes back unchanged.
  static constexpr bool IntToBool(int value) { return value == 1; }
  static constexpr int BoolToInt(bool value) { return value ? 1 : 0; }
};

}  // namespace settings
