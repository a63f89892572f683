/*
 * Builds the objects of the adventure map in code and hands pointers to them to the form's logic.
 * BuildUIAdventure makes the fixed frame with an empty column; panels and milestone boxes come
 * later, when UIAdventure calls the other two builders with the containers made here. What stands
 * in the column is placed from its bottom centre, so it keeps its height above the bottom when
 * LayoutColumn makes the column taller.
 */
#include "screens/adventure/UIAdventureView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "screens/adventure/UIAdventure.h"
#include "screens/adventure/UIItemLevelBox.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"

namespace Velmora::scripts::UI {

namespace {

using engine::GameObject;

// A child laid out from the bottom centre of its parent.
GameObject& FromBottom(GameObject& parent, std::string name, engine::Vector2 size, float y) {
    GameObject& child = Build::Child(parent, std::move(name), size);
    engine::RectTransform& rect = child.Transform();
    // Both anchors in one point keep the child's size independent of the parent's, and y counts
    // from the parent's bottom edge.
    rect.SetAnchors({0.5F, 0}, {0.5F, 0});
    rect.SetAnchoredPosition({0, y});
    return child;
}

GameObject& Layer(GameObject& parent, std::string name) {
    return Build::Stretched(parent, std::move(name));
}

}  // namespace

AdventureLevelPanel BuildAdventureLevelPanel(GameObject& container, std::string name, float y) {
    GameObject& panel = FromBottom(container, std::move(name), {900, 600}, y);
    Build::Picture(panel, ThemeSprites::UI("panel_inner")).SetRaycastTarget(false);
    GameObject& cover = Build::Child(panel, "ImgCover", {860, 560});
    engine::Image& image = Build::Picture(cover, std::nullopt);
    image.SetRaycastTarget(false);
    image.SetEnabled(false);  // until the level's picture has loaded
    engine::Text& description = Build::Label(
        Build::Child(panel, "TxtDescription", {380, 160}, {-220, 120}), {}, {.size = 52});
    return {&panel, &image, &description};
}

UIItemLevelBox& BuildItemLevelBox(GameObject& container, float y) {
    GameObject& box = FromBottom(container, "LevelBox", {180, 180}, y);
    UIItemLevelBox::Parts parts;
    // Makes one look of the box: a picture with a level label of its own. The label is appended to
    // parts, so txtLevels follows the order of the three calls below.
    auto look = [&box, &parts](const char* name, const char* sprite) {
        GameObject& object = Layer(box, name);
        Build::Picture(object, ThemeSprites::UI(sprite)).SetRaycastTarget(false);
        parts.txtLevels.push_back(&Build::Label(Layer(object, "TxtLevel"), {}, {.size = 64}));
        return &object;
    };
    parts.objLock = look("ObjLock", "milestone_lock");
    parts.objReady = look("ObjReady", "milestone_ready");
    parts.objUnlock = look("ObjUnlock", "milestone_unlock");
    auto& logic = box.AddComponent<UIItemLevelBox>();
    // parts is moved away only after the three looks have filled it; SetPassed then gives the new
    // box a defined state.
    logic.Bind(std::move(parts));
    logic.SetPassed(false);
    return logic;
}

UIAdventure& BuildUIAdventure(GameObject& root) {
    Build::Picture(Layer(root, "ImgBg"), ThemeSprites::UI("panel_popup"),
                   engine::Color(0.12F, 0.1F, 0.22F, 0.92F));

    // The column's view, between the header and the play button.
    GameObject& view = Layer(root, "Scroll");
    view.Transform().SetOffsetMin({0, 380});
    view.Transform().SetOffsetMax({0, -260});
    view.AddComponent<engine::RectMask>();
    GameObject& content = view.CreateChild("Content");
    engine::RectTransform& column = content.Transform();
    // Stretched across the view's width and anchored to its bottom edge, so the size delta's x of
    // 0 means full width and its y is the height itself. The first height is 260 + 420 = 680, the
    // same that LayoutColumn gives for a single level.
    column.SetAnchors({0, 0}, {1, 0});
    column.SetPivot({0.5F, 1});
    column.SetSizeDelta({0, kMapColumnBottom + kMapColumnTop});
    GameObject& levels = Layer(content, "Levels");
    GameObject& track = FromBottom(content, "BarTrack", {44, 0}, kMapColumnBottom);
    // With the pivot on the bottom edge, a new height makes track and bar grow upward from the
    // first milestone. The widths 44 and 36 leave 4 units of track on either side of the bar.
    // LayoutColumn and UpdateBar set the width again along with the height, so a change here has
    // to be made there too.
    track.Transform().SetPivot({0.5F, 0});
    Build::Picture(track, ThemeSprites::UI("slider_track")).SetRaycastTarget(false);
    GameObject& bar = FromBottom(content, "Bar", {36, 0}, kMapColumnBottom);
    bar.Transform().SetPivot({0.5F, 0});
    Build::Picture(bar, ThemeSprites::UI("progress_fill")).SetRaycastTarget(false);
    GameObject& boxes = Layer(content, "Boxes");
    GameObject& cursor = Layer(content, "Cursor");

    GameObject& header = Build::Child(root, "Header", {1080, 240}, {0, 840});
    Build::Picture(header, ThemeSprites::UI("panel_header")).SetRaycastTarget(false);
    engine::Text& title =
        Build::Label(Build::Child(header, "TxtTitle", {640, 120}), {}, {.size = 68});
    GameObject& home = Build::Child(header, "BtnHome", {150, 150}, {-420, 0});
    engine::Button& btnHome = Build::FaceButton(home, "btn_round", "icon_home");
    GameObject& trophy = Build::Child(header, "Trophy", {170, 170}, {420, 0});
    // SetTrophyState switches between two looks: the locked trophy with its larger, faint copy,
    // and the won trophy. The particle object is separate: UpdateProgress hides it and
    // ShowAllCompleteAnimation turns it on.
    GameObject& trophyLock = Layer(trophy, "ObjTrophyLock");
    Build::Picture(trophyLock, ThemeSprites::UI("trophy_locked")).SetRaycastTarget(false);
    GameObject& trophyLight = Build::Child(trophy, "ObjTrophyUnlockLight", {240, 240});
    Build::Picture(trophyLight, ThemeSprites::UI("trophy_locked"), engine::Color(1, 1, 1, 0.25F))
        .SetRaycastTarget(false);
    GameObject& trophyUnlock = Layer(trophy, "ObjTrophyUnlock");
    Build::Picture(trophyUnlock, ThemeSprites::UI("trophy")).SetRaycastTarget(false);
    GameObject& particle = Build::Child(trophy, "ObjTrophyUnlockParticle", {260, 260});
    Build::Picture(particle, ThemeSprites::UI("crown")).SetRaycastTarget(false);

    GameObject& play = Build::Child(root, "BtnPlay", {620, 200}, {0, -780});
    engine::Button& btnPlay = Build::FaceButton(play, "btn_primary");
    engine::Text& playText = Build::Label(Layer(play, "TxtBtnPlay"), {}, {.size = 72});
    // Shares the play button's place, which works because UpdateButtonState shows at most one of
    // the two.
    GameObject& completed = Build::Child(root, "ObjCompletedText", {900, 200}, {0, -780});
    Build::Label(completed, "Adventure Completed!", {.size = 72});

    auto& map = root.AddComponent<UIAdventure>();
    // Designated initialisers have to keep the order in which Parts declares its fields. A field
    // left out would stay null, and the form would silently skip that part.
    map.Bind({.levelContainer = &levels,
              .boxContainer = &boxes,
              .cursorContainer = &cursor,
              .content = &column,
              .rectTransformBar = &bar.Transform(),
              .rectTransformTrack = &track.Transform(),
              .txtTitle = &title,
              .btnPlay = &btnPlay,
              .txtBtnPlay = &playText,
              .btnHome = &btnHome,
              .objCompletedText = &completed,
              .objTrophyLock = &trophyLock,
              .objTrophyUnlock = &trophyUnlock,
              .objTrophyUnlockLight = &trophyLight,
              .objTrophyUnlockParticle = &particle});
    return map;
}

}  // namespace Velmora::scripts::UI
