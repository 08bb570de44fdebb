// The captions and messages that the handlers write.
#pragma once

namespace message {

inline constexpr const char* kSetUp = "お手つきは１０回までです。";
inline constexpr const char* kMistakeLimit = "お手つきを１０回したのでやり直しです。";
inline constexpr const char* kCompletedBefore = "正解です。時間は";
inline constexpr const char* kCompletedAfter = "でした。";
inline constexpr const char* kHowToAtStart = "遊び方を閉じる";
inline constexpr const char* kHowToShow = "遊び方";
inline constexpr const char* kHowToHide = "遊び方を消す";

}  // namespace message
