#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace ui {

// The loading screen's pictures and names of the modes that have no world of their own
// (data/worlds/LoadingScreens.json); the worlds' own are in the worlds asset.
struct LoadingArt {
  std::string defaultImage;  // shown where the art a case names is no picture
  std::string training;
  std::string expedition;
  std::string expeditionBg;
  std::string time;
  std::string timeMapName;  // terms
  std::string survival;
  std::string survivalMapName;
  std::string trials;
  std::string trialsMapName;

  // An unreadable file is logged and reads as no art at all.
  static const LoadingArt& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("defaultImage", &LoadingArt::defaultImage),
        engine::Req("training", &LoadingArt::training),
        engine::Req("expedition", &LoadingArt::expedition),
        engine::Req("expeditionBg", &LoadingArt::expeditionBg),
        engine::Req("time", &LoadingArt::time),
        engine::Req("timeMapName", &LoadingArt::timeMapName),
        engine::Req("survival", &LoadingArt::survival),
        engine::Req("survivalMapName", &LoadingArt::survivalMapName),
        engine::Req("trials", &LoadingArt::trials),
        engine::Req("trialsMapName", &LoadingArt::trialsMapName),
    };
  }
};

}  // namespace ui
