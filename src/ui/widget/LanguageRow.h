#pragma once

#include <string>

#include "third/MessageData.h"
#include "ui/widget/SettingStepRow.h"

namespace Tezmo {

// The settings row of the language: the current language by its own name (简体中文, English,
// 繁體中文, 日本語); each press chooses the next one (LanguageChoice), which relabels every
// view at once. Registered as "LanguageRow".
class LanguageRow : public SettingStepRow {
public:
    // The answer to "LOCAL_LANGUAGE_SWITCH", whoever switched.
    void OnLanguageSwitch(const MessageData& data);

protected:
    void Awake() override;
    void OnDestroy() override;
    void StepToNext() override;
    std::string CurrentText() const override;
};

}  // namespace Tezmo
