# A first launch with the shipped default: the question on personalised adverts comes before any advert,
# and the simulated network is initialised only after the answer, with it.
wait 2.5
expect @ scene Menu
expect Canvas/MenuShell/Consent active true
expect @ads consent null
expect @ads initialised false
wait 3
expect @ads bannerVisible false
screenshot consent.png
tap Canvas/MenuShell/Consent/Panel/No
expect Canvas/MenuShell/Consent active false
expect @ads consent non-personalised
expect @ads initialised false
wait 0.6
expect @ads initialised true
wait 1.2
expect @ads bannerVisible true
# The settings dialog changes the answer; the network is told at once.
tap Canvas/MenuShell/SettingsButton
expect Canvas/MenuShell/Settings/Panel/Adverts/Label Text.text "Personalised adverts: no"
tap Canvas/MenuShell/Settings/Panel/Adverts
expect @ads consent personalised
screenshot consent-settings.png
