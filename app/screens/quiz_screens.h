#pragma once

class ScreenFactories;

// Registers the daily quizzes, the quiz series and the quiz page.
void addQuizScreens(ScreenFactories& factories);
