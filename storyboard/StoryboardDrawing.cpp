// How the strip is drawn.

#include "interaction/OverlayPass.h"
#include "storyboard/Rows.h"
#include "storyboard/WalkRecorder.h"

#include <optional>
#include <utility>

namespace Orvanto {
namespace {

/// An image, and its form under the pointer.
struct Look {
    TextureID plain;
    TextureID hot;

    constexpr TextureID When(bool isHot) const { return isHot ? hot : plain; }
};

/// All but the drop bar cover a whole slide.
struct RowLooks {
    Look frame;
    Look blank;
    Look play;
    Look pause;
    Look target;
    TextureID dropBar;
};

constexpr RowLooks rowLooks[] = {
    {.frame = {ID_TEX_slideNormal, ID_TEX_slideHighlight},
     .blank = {ID_TEX_newSlide, ID_TEX_newSlideHighlight},
     .play = {ID_TEX_sequence_play, ID_TEX_sequence_play_highlight},
     .pause = {ID_TEX_sequence_pause, ID_TEX_sequence_pause_highlight},
     .target = {ID_TEX_sequence_target, ID_TEX_sequence_target_highlight},
     .dropBar = ID_TEX_SetBar},
    {.frame = {ID_TEX_overlayItem, ID_TEX_overlayItemHighlight},
     .blank = {ID_TEX_newLittleSlide, ID_TEX_newLittleSlideHighlight},
     .play = {ID_TEX_shot_play, ID_TEX_shot_play_highlight},
     .pause = {ID_TEX_shot_pause, ID_TEX_shot_pause_highlight},
     .target = {ID_TEX_shot_target, ID_TEX_shot_target_highlight},
     .dropBar = ID_TEX_ShotBar},
};

constexpr Look activeShotFrame{ID_TEX_overlayItemSelect, ID_TEX_overlayItemSelectHighlight};
constexpr Look playButton{ID_TEX_play, ID_TEX_playHighlight};
constexpr Look pauseButton{ID_TEX_pause, ID_TEX_pauseHighlight};
constexpr Look pausedButton{ID_TEX_pausePress, ID_TEX_pauseHighlight};
constexpr Look stopButton{ID_TEX_stop, ID_TEX_stopHighlight};
constexpr Look loopButton{ID_TEX_shotUiLoop, ID_TEX_shotUiLoopHighlight};
constexpr Look noLoopButton{ID_TEX_shotUiNoLoop, ID_TEX_shotUiNoLoopHighlight};
constexpr Look closeButton{ID_TEX_closeButton, ID_TEX_closeButtonHighlight};

constexpr double grabbedOpacity = 0.4;

// Pixels at scale 1.
constexpr Vector2 panelHalfSize(256, 128);
constexpr Vector2 backdropHalfSize(128);
constexpr Vector2 backdropOffset(60, 137); ///< From the open slide's centre across, and from the panel's corner up.
constexpr Vector2 dropBarHalfSizes[] = {{4, 128}, {4, 64}};

/// Without an opacity the picture keeps the one that the host gave it.
void DrawPicture(const OverlayPass& pass, DynamicIcon2D* picture, std::optional<double> opacity)
{
    if (picture) {
        if (opacity) {
            picture->SetOpacity(*opacity);
        }
        pass.DrawIcon(picture, picture->GetPosition());
    }
}

} // namespace

void Storyboard::Draw()
{
    const Cover cover = cameraOperations && renderer && !walkRecorder ? StepPlayback() : Cover();
    const bool editorVisible = visible && shotEditor && shotEditor->IsVisible();

    // Asked anew, as the host has been called.
    if (!cameraOperations || !renderer) {
        return;
    }
    if (const auto recorder = walkRecorder) {
        recorder->Draw();
        return;
    }
    const bool presenting = mode == MODE_PLAYBACK_ONLY && IsPlayingBack();
    if (mode == MODE_PLAYBACK_ONLY || hover.inRegion) {
        renderer->SetCursorID(presenting ? ID_CUR_GDBlank : ID_CUR_DEFAULT);
    }
    const bool covered = cover.opacity > 0;
    const bool shown = visible && imagesHeld;
    drawnWithoutImages |= visible && !imagesHeld;
    if (presenting || (!shown && !covered)) {
        return;
    }
    Update();
    const Viewport viewport(viewportWidth, viewportHeight);
    if (const OverlayPass pass{*renderer, viewport, cameraOperations->GetCameraParameters()}) {
        if (covered) {
            pass.DrawBox(viewport.Box(), {.color = {cover.level, cover.level, cover.level, cover.opacity}});
        }
        if (shown) {
            const auto drawing = std::exchange(drawingPass, &pass);
            editorShown = editorVisible;
            DrawTitleBar(pass);
            DrawSequences();
            DrawShots();
            DrawHeldBackSequence();
            drawingPass = drawing;
        }
    }
}

void Storyboard::DrawTitleBar(const OverlayPass& pass) const
{
    pass.DrawImage(ID_TEX_titlebar_blank_tall, {position + panelHalfSize * scale, panelHalfSize * scale});

    const auto draw = [&](TitleButton button, const Look& look) {
        pass.DrawImage(look.When(hover.button == button), BoundsOf(button));
    };
    draw(TitleButton::Play, IsPlayingBack() ? pauseButton : state == State::Paused ? pausedButton : playButton);
    draw(TitleButton::Stop, stopButton);
    draw(TitleButton::Loop, loop ? loopButton : noLoopButton);
    draw(TitleButton::Close, closeButton);
}

/// From both ends toward the open sequence, which lies on top. Each slide is drawn from the row as it stands then, as
/// a slide that is drawn may change what follows. The picture of a grabbed sequence is held back when a shot row is
/// to come, so as to lie above that too.
void Storyboard::DrawSequences()
{
    auto& row = sequenceElements;
    const std::size_t open = openSequenceIndex < 0 ? row.size() : static_cast<std::size_t>(openSequenceIndex);
    for (std::size_t index = 0; index < std::min(open, row.size()); ++index) {
        DrawSequenceDisplayElement(row[index]);
    }
    for (std::size_t index = row.size(); index-- > open;) {
        if (index < row.size() && (index == open || !row[index].dragImage)) {
            DrawSequenceDisplayElement(row[index]);
        }
    }
}

void Storyboard::DrawHeldBackSequence()
{
    auto& row = sequenceElements;
    for (std::size_t index = row.size(); openSequenceIndex >= 0 && index-- > 0;) {
        if (index < row.size() && row[index].dragImage) {
            DrawSequenceDisplayElement(row[index]);
        }
    }
}

/// The right stack from its bottom, then the rest from the left. The picture of a grabbed shot goes with the rest
/// wherever the shot came from, so that it lies above the shots that it passes over.
void Storyboard::DrawShots()
{
    auto& row = shotElements;
    const auto inRightStack = [](const ShotDisplayElement& slide) { return slide.stackedRight && !slide.dragImage; };
    for (std::size_t index = row.size(); index-- > 0;) {
        if (index >= row.size()) {
            continue;
        }
        if (inRightStack(row[index])) {
            DrawShotDisplayElement(row[index]);
        } else if (row[index].thumbnail && !row[index].dragImage) {
            break;
        }
    }
    for (std::size_t index = 0; index < row.size(); ++index) {
        if (!inRightStack(row[index])) {
            DrawShotDisplayElement(row[index]);
        }
    }
}

void Storyboard::DrawSequenceDisplayElement(DisplayElement& element)
{
    if (drawingPass && element.selected && !element.dragImage) {
        const Vector2 anchor(element.bounds.center.x, position.y);
        drawingPass->DrawImage(ID_TEX_sequence_open_bg, {anchor + backdropOffset * scale, backdropHalfSize * scale});
    }
    DrawSlide(sequenceRow, element);
}

void Storyboard::DrawShotDisplayElement(ShotDisplayElement& element)
{
    DrawSlide(shotRow, element);
}

/// As its flags say.
void Storyboard::DrawSlide(RowType type, const DisplayElement& element) const
{
    if (!drawingPass) {
        return;
    }
    const OverlayPass& pass = *drawingPass;
    const RowLooks& looks = rowLooks[type];
    const bool isShot = type == shotRow;
    const bool inviting = element.highlighted && !IsGrabbing(type) && !DraggingStoryBoardItem();
    const bool playing = IsPlaying(type, element);
    const double opacity = element.dragImage || IsGrabbed(type, element) ? grabbedOpacity : 1;

    TextureID frame = looks.frame.When(inviting);
    if (isShot && (playing || (editorShown && element.selected))) {
        frame = activeShotFrame.When(element.highlighted);
    } else if (!element.thumbnail) {
        frame = looks.blank.When(isShot ? inviting : element.highlighted);
    }

    DrawPicture(pass, element.thumbnail, opacity);
    pass.DrawImage(frame, element.bounds, opacity);
    if (inviting && element.thumbnail) {
        pass.DrawImage((playing ? looks.pause : looks.play).When(element.playHot), element.bounds);
        pass.DrawImage(looks.target.When(element.targetHot), element.bounds);
    }
    DrawPicture(pass, element.label, isShot ? std::optional(opacity) : std::nullopt);

    // In the middle of the gap beside the slide.
    const auto drawDropBar = [&](double side) {
        const Vector2 toGap(side * GapOffset(type), 0);
        pass.DrawImage(looks.dropBar, {element.bounds.center + toGap, dropBarHalfSizes[type] * scale});
    };
    if (IsGrabbing(type) && !element.dragImage) {
        if (element.dropBefore) {
            drawDropBar(-1);
        }
        if (element.dropAfter) {
            drawDropBar(1);
        }
    }
}

} // namespace Orvanto
