#pragma once

// The served chest events read anew as running from yesterday for three more days, so that the
// menu's entry sequence introduces them (the shipped one starts days after the other events).
// Before the entry sequence reaches the chest event's step; logged when nothing is served.
void RunChestEventToday();
