/*
 * Photographs a series of story views and hands the files over for sharing. A series is a chain of
 * timed steps: loadViewForPicture shows a view, takePicture captures it half a step later, and
 * after another half step the next view is loaded. listOfViewPicturesIndex_ holds the place in the
 * series and is emptied when it ends. The view that was on show at the start is kept and brought
 * back.
 */
#include "aids/camera.h"

#include "platform/device.h"
#include "platform/screen.h"
#include "story/photos.h"

#include <fmt/core.h>

namespace aids {
namespace {

constexpr story::MessageId mainText = 4093;
constexpr story::MessageId subText = 7205;
constexpr float mainTextSize = 40;
constexpr float subTextSize = 30;
constexpr float mainTextY = 0.84F * core::height - 3;
constexpr float subTextY = mainTextY + 42;
/// The dark recess in the name plate across the template's foot, and how far the captions on it keep from its ends.
constexpr float plateRecessWidth = 980;
constexpr float plateMargin = 40;
constexpr core::Milliseconds milisecondsBetweenPictures{2000};

} // namespace

Camera::Camera(const platform::Platform& platform, core::Display& display, const quarnel::Features& features,
               story::GameState& state, core::Messages& messages, core::Sound& sound, core::Redraw& redraw,
               PhotoSharing& sharing)
    : timers_(platform.timers), screen_(platform.screen), device_(platform.device), display_(display),
      features_(features), state_(state), messages_(messages), sound_(sound), redraw_(redraw), sharing_(sharing) {}

void Camera::performInitialSetup() {
    // A template already in place means that the set-up has been done, so a second call adds
    // nothing.
    if (!features_.useCamera || pictureTemplate_)
        return;
    const auto caption = [this](story::MessageId id, float size, float y) {
        return display_.text({.text = messages_.messageGet(id),
                              .size = size,
                              .width = plateRecessWidth - 2 * plateMargin,
                              .align = platform::Align::center},
                             {core::centre.x, y});
    };
    pictureTemplate_ = display_.displayImageAtGameResolution("quarnelflexibles/camera.template.png");
    pictureTextMain_ = caption(mainText, mainTextSize, mainTextY);
    pictureTextSub_ = caption(subText, subTextSize, subTextY);
    setFrameAlpha(0);
    sharing_.chooseShareLocations();
}

void Camera::cameraTakePictures() {
    if (!features_.useCamera)
        return;
    listOfViewPictures_ = getViewIDs();
    listOfViewPicturesIndex_ = 0;
    // Kept before the first picture changes the view in the state.
    returnViewID_ = state_.viewGet();
    snapshots_.clear();
    loadViewForPicture();
}

std::optional<story::ObjectiveId> Camera::cameraCompletesObjective() {
    const story::PhotoWindow* photo = features_.useCamera ? story::wantedPhoto(state_) : nullptr;
    if (!photo)
        return std::nullopt;
    // The call is more than a question: it marks the photo as taken as well as naming the
    // objective.
    state_.set(photo->taken);
    return photo->objective;
}

void Camera::loadViewForPicture() {
    showView(listOfViewPictures_.at(listOfViewPicturesIndex_.value()));
    afterHalfAStep([this] { takePicture(); });
}

void Camera::takePicture() {
    // A reference, so ++index below moves the member itself on. With three views it ends at 3,
    // after the third capture. It must not be used after the reset.
    std::size_t& index = listOfViewPicturesIndex_.value();
    sound_.soundCameraClick();
    snapshots_.push_back(device_.cachesFolder() / fmt::format("caps_{}.jpg", listOfViewPictures_[index]));
    screen_.capture(snapshots_.back());
    if (++index < listOfViewPictures_.size())
        return afterHalfAStep([this] { loadViewForPicture(); });

    // The index is emptied before showView, which asks whether pictures are in progress to decide
    // if the interfaces stay hidden.
    listOfViewPicturesIndex_.reset();
    setFrameAlpha(0);
    showView(returnViewID_);
    sharing_.promptClientIFAndWhereTheyWantToSavePictures(snapshots_);
}

void Camera::afterHalfAStep(std::function<void()> next) {
    // The step is paced first and then halved: a pace that leaves 2000 unchanged gives 1000 before
    // the picture and 1000 after it.
    nextStep_ = timers_.after(display_.pace(milisecondsBetweenPictures) / 2, std::move(next));
}

void Camera::showView(story::ViewId view) {
    state_.viewSet(view);
    redraw_.hideInterfaces = cameraArePicturesInProgress();
    redraw_.displayImagesRegardless();
}

void Camera::raiseFrame() {
    if (!cameraArePicturesInProgress())
        return;
    setFrameAlpha(1);
    core::raise(pictureTemplate_, pictureTextMain_, pictureTextSub_);
}

void Camera::setFrameAlpha(float alpha) {
    for (core::DisplayObject* part : {&pictureTemplate_, &pictureTextMain_, &pictureTextSub_})
        part->setAlpha(alpha);
}

} // namespace aids
