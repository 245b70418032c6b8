#pragma once

class ScreenFactories;

// Registers the community and support screens: the social links row of the
// dashboard and the drawer, the help form, the dashboard's testimonials and
// the testimonial form.
void addCommunityScreens(ScreenFactories& factories);
