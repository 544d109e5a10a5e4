# The settings of a build; the game has no others. They reach the code through app/settings.h.
set(VURNA_SITE_ADDRESS "" CACHE STRING
    "Scheme and host of the maker's site; empty for the site folder beside the game")
option(VURNA_AD_STAND_IN "Show local stand-in ads and register with a stand-in push service" OFF)
set(VURNA_BANNER_UNIT "stand-in-0000000000000000/0000000001" CACHE STRING "Banner ad unit")
set(VURNA_INTERSTITIAL_UNIT "stand-in-0000000000000000/0000000002" CACHE STRING
    "Interstitial ad unit")
set(VURNA_PUSH_APP_ID "00000000-0000-4000-8000-000000000000" CACHE STRING
    "Application identifier at the push service")
set(VURNA_PUSH_SENDER_ID "000000000000" CACHE STRING "Sender project number at the push service")
