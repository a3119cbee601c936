#pragma once

#include "scenes/animal/care_room.h"

namespace game {

/// Animal level 1: a crying animal is picked clean, washed and rid of its germs; then its scrape is
/// bandaged, its bump cooled and two broken bones are found and mended.
class Surgery_View : public Layer {
public:
    Surgery_View();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<Surgery_View>("Surgery_View"); }

private:
    enum Tool {
        Tube = 1,
        Lotion,
        Shower,
        Dryer,
        Magnifier,
        Ointment,
        Bandage,
        IceBag,
        Plaster,
        Scanner,
        FirstBone,
        SecondBone
    };

    /// The animal and all that is wrong with it, back to front.
    void Create_Character(int animal);
    std::vector<CareTool> createTools();
    void tapped(Vec2 point);
    /// Points at a marker on the animal and waits for a tap on it.
    void awaitTap(Sprite& marker, Callback then);

    // Cleaning, in surgery.cpp.
    void flickSpecks(Vec2 point);
    void squeeze();
    void rubInLotion();
    void shower();
    void dry();
    void search();
    void partice();
    void celebrate();

    // Mending, in surgery_mending.cpp.
    void Body_Injury_Layer_Open();
    void Head_Injury_Layer_Open();
    void Broken_Bone_Layer_Open();
    void examine(Sprite& marker, ZoomLayer& closeUp, Tool first);
    void applyOintment();
    void wrapBandage();
    void coolBump();
    void stickPlaster();
    void startScan();
    void scanFor(Sprite& marker, Tool piece);
    void examineBone(Tool piece);
    bool fitBone(int number, Sprite& marker);
    void fitFirstBone();
    void fitSecondBone();

    CareRoom room_;

    Sprite *cryingEyes_{}, *xray_{};
    Sprite *bodyMarker_{}, *headMarker_{}, *xrayMarker_{}, *boneMarker_{};
    std::vector<Sprite*> specks_, speckRings_;
    size_t flickedSpecks_ = 0;

    ZoomLayer *bodyZoom_{}, *headZoom_{}, *boneZoom_{};
    Sprite *bodyWound_{}, *ointment_{}, *bandage_{}, *head_{}, *headWound_{}, *bone_{}, *breakMark_{};

    const Sprite* awaitedMarker_ = nullptr;
    Callback markerTapped_;
};

}  // namespace game
