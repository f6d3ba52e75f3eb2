/*
 * Requests its clip from the audio manager whenever the component is enabled.
 */
#include "ui/widget/AudioWidget.h"

#include "manager/GameFacade.h"

namespace Tezmo {

void AudioWidget::OnEnable() {
    GameFacade::Instance().TzAudioManager().PlayAudio(_clipName, _per, false, true, false);
}

}  // namespace Tezmo
