#pragma once

#include "aids/photo_sharing.h"
#include "core/display.h"
#include "core/redraw.h"

namespace aids {

/// Wren's camera. It shows the view for a moment in a photo frame, without the interface, saves that as a JPEG and
/// offers to share it. In the right place at the right time, the photo also completes an objective.
class Camera {
public:
    Camera(const platform::Platform& platform, core::Display& display, const quarnel::Features& features,
           story::GameState& state, core::Messages& messages, core::Sound& sound, core::Redraw& redraw,
           PhotoSharing& sharing);

    void performInitialSetup();

    /// Sets the flag of the photo objective that a picture of this view completes now, if there is one, and gives the
    /// objective, which the caller announces before it takes the pictures.
    [[nodiscard]] std::optional<story::ObjectiveId> cameraCompletesObjective();
    void cameraTakePictures();
    /// While this holds, the view takes no taps.
    [[nodiscard]] bool cameraArePicturesInProgress() const { return listOfViewPicturesIndex_.has_value(); }

    /// Lays the frame over what has been drawn, if a picture is being taken.
    void raiseFrame();

private:
    /// The views of a run, which in this game is the current one alone.
    [[nodiscard]] std::vector<story::ViewId> getViewIDs() const { return {state_.viewGet()}; }
    void loadViewForPicture();
    void takePicture();
    void afterHalfAStep(std::function<void()> next);
    void showView(story::ViewId view);
    void setFrameAlpha(float alpha);

    platform::Timers& timers_;
    platform::Screen& screen_;
    const platform::Device& device_;
    core::Display& display_;
    const quarnel::Features& features_;
    story::GameState& state_;
    core::Messages& messages_;
    core::Sound& sound_;
    core::Redraw& redraw_;
    PhotoSharing& sharing_;

    core::DisplayObject pictureTemplate_;
    core::DisplayObject pictureTextMain_;
    core::DisplayObject pictureTextSub_;

    std::vector<story::ViewId> listOfViewPictures_;
    /// The view that is being photographed; nothing between runs.
    std::optional<std::size_t> listOfViewPicturesIndex_;
    story::ViewId returnViewID_ = 0;
    PhotoSharing::Snapshots snapshots_;
    platform::Timer nextStep_;
};

} // namespace aids
