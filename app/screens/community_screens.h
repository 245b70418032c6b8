#pragma once

class ScreenFactories;

// Registers the community and support screens: the social links row of the
// dashboard and the drawer, the help form, the dashboard's testimonials and
// the testimonial form, and the instant doubts' picture source.
void addCommunityScreens(ScreenFactories& factories);
