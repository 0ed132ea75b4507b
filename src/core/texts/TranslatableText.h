// Marks the core's English texts that the windows show in the user's language. The mark leaves
// the text as it is (mq418 prints the English); lupdate collects the marked texts under the
// context "Core", and the windows translate them as they show them (gui: CoreTexts.h). A text
// composed from parts is marked as its pattern, with %1, %2 where the parts go.
#pragma once

#define MQ_TRANSLATABLE(context, text) text
