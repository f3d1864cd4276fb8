#pragma once

namespace velkor {

// Routes report_error, report_warning, report_message and
// report_internal_error into the matching message boxes. Installed once the
// screen is up.
void install_report_boxes();

// Routes the questions and busy notices of the layers below into the question
// boxes and the busy window. Installed once the screen is up; `remove_question_boxes`
// puts the plain versions back when it is stopped.
void install_question_boxes();
void remove_question_boxes();

}  // namespace velkor
