#pragma once
// Records the program's message boxes while an instance lives and answers them with the
// given codes (OK when none are queued).

#include "core/MessageBox.h"

#include <QList>

#include <deque>

class MessageBoxRecorder {
public:
    MessageBoxRecorder() {
        m_previous = frimo::setMessageBoxPresenter([this](const frimo::MessageBoxRequest& request) {
            boxes.append(request);
            if (m_answers.empty()) return int32_t(frimo::kMsgOk);
            const int32_t answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
    }
    ~MessageBoxRecorder() { frimo::setMessageBoxPresenter(m_previous); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void answerWith(int32_t code) { m_answers.push_back(code); }

    QList<frimo::MessageBoxRequest> boxes;

private:
    frimo::MessageBoxPresenter m_previous;
    std::deque<int32_t> m_answers;
};
