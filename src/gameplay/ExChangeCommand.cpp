/*
 * Shuffles colours among the vehicles of each group in passes driven by animation completions, not
 * by Update. Execute takes a snapshot of the colours and starts the first pass; each pass hands
 * out colours and pulses the vehicles, and the last pulse to end starts the next pass or finishes
 * the command. mColorList runs parallel to mVehicleDict.
 */
#include "gameplay/ExChangeCommand.h"

#include "engine/tween/Tweens.h"
#include "framework/VantorelAPIExtensionRandom.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/VehicleEntity.h"
#include "level/VehicleObject.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GuideManager.h"

#include <algorithm>

namespace merrowin {

ExChangeCommand::ExChangeCommand(GamePlayVehicle& gamePlayVehicle, VehicleMap::VehicleGroups dict, bool guide)
    : mGamePlay(gamePlayVehicle), mVehicleDict(std::move(dict)), mGuide(guide) {}

void ExChangeCommand::Execute() {
    for (const auto& [category, vehicles] : mVehicleDict) {
        mAnimationCount += static_cast<int32_t>(vehicles.size());
        std::vector<int32_t>& colors = mColorList.emplace_back();
        for (const VehicleEntity* vehicle : vehicles) {
            colors.push_back(vehicle->Specie);
            // The passes repaint the vehicles, so the starting colour is kept here for the last
            // one.
            mRecordOriginDict[vehicle] = vehicle->Specie;
        }
    }
    mLoop = PASSES;
    mTouchLock.emplace();
    DoShuffleAnimation(false);
}

void ExChangeCommand::DoShuffleAnimation(bool reset) {
    mAnimationCountDt = 0;
    for (std::vector<int32_t>& colors : mColorList)
        VantorelAPIExtension::Shuffle(colors);
    // Collected first: without scene objects every pulse ends at once, and the last one starts the
    // next pass while this one is still being handed out.
    std::vector<std::pair<VehicleEntity*, int32_t>> assigned;
    for (size_t group = 0; group < mVehicleDict.size(); ++group) {
        // A copy, because PassColor takes colours out of it; mColorList must stay whole for the
        // next shuffle.
        std::vector<int32_t> colors = mColorList[group];
        const std::vector<VehicleEntity*>& vehicles = mVehicleDict[group].second;
        // VIP-seat vehicles go first so that in the last pass they claim their own colours before
        // the others draw. With colours {3, 5, 3} and a VIP vehicle of 5, the other two are left 3
        // and 3.
        for (const bool vipPass : {true, false})
            for (VehicleEntity* vehicle : vehicles)
                if (vehicle->VIPSeat == vipPass) assigned.emplace_back(vehicle, PassColor(*vehicle, colors, reset));
    }
    for (const auto& [vehicle, color] : assigned) {
        vehicle->UpdateSpecie(color);
        DoScaleAnimation(*vehicle, [this] { AnimationCompleted(); });
    }
}

int32_t ExChangeCommand::PassColor(const VehicleEntity& vehicle, std::vector<int32_t>& colors, bool reset) const {
    const int32_t origin = mRecordOriginDict.at(&vehicle);
    // The tutorial's ending bypasses the pool: vehicles away from path indices 1 and 2 return to
    // their starting colours.
    if (reset) {
        if (vehicle.Cell.pathIndex == 1) return 2;
        if (vehicle.Cell.pathIndex == 2) return 1;
        return origin;
    }
    if (mLoop == 1 && vehicle.VIPSeat) {
        if (const auto own = std::find(colors.begin(), colors.end(), origin); own != colors.end()) colors.erase(own);
        return origin;
    }
    // The pool cannot run dry: it starts with one colour per vehicle of the group, and a vehicle
    // takes at most one.
    const int32_t color = colors.front();
    colors.erase(colors.begin());
    return color;
}

void ExChangeCommand::DoScaleAnimation(VehicleEntity& vehicle, std::function<void()> completion) {
    auto* object = dynamic_cast<VehicleObject*>(vehicle.VehicleObj());
    if (!object) {
        completion();
        return;
    }
    // The pulse belongs to the vehicle's object, the command to the level: the end of either stops it.
    engine::Transform& transform = object->GetTransform();
    engine::Tweens::NewSequence(object->Token())
        .Append(engine::Tweens::Scale(transform, 1.12f, 0.2f))
        .Append(engine::Tweens::Scale(transform, 1.0f, 0.2f))
        .OnComplete(mGamePlay.Scope().Token().Guard(std::move(completion)));
}

void ExChangeCommand::AnimationCompleted() {
    if (++mAnimationCountDt != mAnimationCount) return;
    // mLoop reads 4, 3, 2, 1 during the four passes. A previous value of 2 means the pass about to
    // start is the last, where the tutorial sets its fixed colours; 1 means the last pass has just
    // ended.
    const int32_t previous = mLoop--;
    if (previous != 1) {
        DoShuffleAnimation(previous == 2 && mGuide);
        return;
    }
    mCompleted = true;
    mTouchLock.reset();
    if (mGuide) PointTutorialAtFirstVehicle();
}

void ExChangeCommand::PointTutorialAtFirstVehicle() {
    VehicleEntity* first = mGamePlay.GetFirstPassengerNeedVehicle();
    if (!first) return;
    mGamePlay.DisableVehiclesInput({first});
    GuideManager& guide = GuideManager::Instance();
    guide.mMatchSpecies = {first->Specie};
    guide.ShowGuideHand();
    auto* object = dynamic_cast<VehicleObject*>(first->VehicleObj());
    // Without a scene object the hand falls back to the entity's own position.
    guide.SetGuideHandPositionOnBlock(object ? object->GetGameObject().GetTransform().Position() : first->WorldPos);
}

} // namespace merrowin
