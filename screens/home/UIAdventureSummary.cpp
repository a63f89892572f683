/*
 * Fills the adventure card's widgets from a challenge record and from the download's progress.
 * UIGameMode calls in: UpdateAdventure for a new or changed record, UpdateRemainingTime on each
 * tick, and the download methods as the pack arrives. Parts left null are skipped, so a card with
 * fewer widgets still works.
 */
#include "screens/home/UIAdventureSummary.h"

#include "app_shell/adventure/AdventureComponent.h"
#include "app_shell/entry/GameEntry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Slider.h"
#include "screens/common/UIBuild.h"
#include "screens/home/AdventureCardTexts.h"

namespace Velmora::scripts::UI {

void UIAdventureSummary::Bind(Parts parts) {
    parts_ = parts;
    // The value is set without notifying, so listeners on the slider do not take it for a change
    // made by the player.
    if (parts_.sliderDownload) parts_.sliderDownload->SetValueWithoutNotify(0);
    ShowProgress(false);
    if (parts_.objRemainTime) parts_.objRemainTime->SetActive(false);
}

void UIAdventureSummary::UpdateAdventure(const FrameworkComponents::AdventureChallengeInfo& record,
                                         std::chrono::sys_seconds now) {
    // This is a copy, so a later change to the caller's record shows only after another call. It
    // is stored before the row lookup, so the time left can still be updated when no summary row
    // exists.
    record_ = record;
    const FrameworkComponents::AdventureComponent* adventures = GameEntry::Adventure;
    const auto* row = adventures ? adventures->GetAdventureSummary(record.AdventureId) : nullptr;
    if (row == nullptr) return;
    if (parts_.txtTitle) parts_.txtTitle->SetText(row->Title());
    ShowProgress(false);
    // The time is hidden first and comes back only through UpdateRemainingTime, so a card that
    // showed a running challenge can switch to one not begun.
    if (parts_.objRemainTime) parts_.objRemainTime->SetActive(false);
    if (record.Started) {
        UpdateRemainingTime(now);
    } else if (parts_.objStartAdventure) {
        parts_.objStartAdventure->SetActive(true);
    }
}

void UIAdventureSummary::UpdateRemainingTime(std::chrono::sys_seconds now) {
    if (!record_ || !record_->Started) return;
    if (parts_.objStartAdventure) parts_.objStartAdventure->SetActive(false);
    // The clamp keeps a past end at zero: ten seconds late gives 0, not -10, and the overload
    // below then hides the time.
    UpdateRemainingTime(std::max(record_->ExpireAt - now, std::chrono::seconds{0}));
}

void UIAdventureSummary::UpdateRemainingTime(std::chrono::seconds left) {
    if (parts_.txtRemainTime) parts_.txtRemainTime->SetText(RemainingTimeText(left));
    if (parts_.objRemainTime) parts_.objRemainTime->SetActive(left.count() > 0);
}

void UIAdventureSummary::UpdateResourceDownloadProgress(float fraction) {
    if (parts_.sliderDownload) parts_.sliderDownload->SetValueWithoutNotify(fraction);
    if (parts_.txtDownload) parts_.txtDownload->SetText(DownloadProgressText(fraction));
}

void UIAdventureSummary::OnDownloadStart() {
    if (parts_.objStartAdventure) parts_.objStartAdventure->SetActive(false);
    if (parts_.objRemainTime) parts_.objRemainTime->SetActive(false);
    if (parts_.txtDownload) parts_.txtDownload->SetText(kAdventureDownloadStartText);
    ShowProgress(true);
}

void UIAdventureSummary::OnDownloadFail() {
    // The progress stays in view with the reason; the next tap retries.
    if (parts_.txtDownload) parts_.txtDownload->SetText(kAdventureDownloadFailText);
}

void UIAdventureSummary::OnDownloadCompleted() {
    // An empty text keeps the last percentage from reappearing when the progress is next shown.
    if (parts_.txtDownload) parts_.txtDownload->SetText({});
    ShowProgress(false);
}

void UIAdventureSummary::UpdateCover(const engine::Sprite& sprite) {
    if (parts_.imgCover == nullptr) return;
    Build::ShowArrivedPicture(*parts_.imgCover, sprite);
}

void UIAdventureSummary::ShowProgress(bool shown) {
    if (parts_.objDownloadProgress) parts_.objDownloadProgress->SetActive(shown);
}

}  // namespace Velmora::scripts::UI
