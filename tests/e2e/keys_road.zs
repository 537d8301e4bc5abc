# The road of one look played with keys only, as a player with a keyboard or game pad would: the advert
# question answered, the third girl in dress 5, three photos, the second on a cover with frame, title,
# subtitle and filter, stored. Tab / Shift+Tab move the ring, Enter presses what it is on; every press
# checks first where the ring is. The first key of a run only shows the ring.
# Start screen: the splash gives way to the menu, where the question on adverts comes first.
wait 3
expect Canvas/MenuShell/Consent active true
key shift+tab
key shift+tab
expect @ focus Canvas/MenuShell/Consent/Panel/No
key enter
expect @ads consent non-personalised
# Menu: the third girl, then play.
key shift+tab
key shift+tab
key shift+tab
expect @ focus Canvas/Next
key enter
wait 0.5
expect @ focus Canvas/Next
key enter
wait 0.5
expect @wardrobe CC 2
screenshot keys-0-menu.png
key tab
expect @ focus Canvas/Shelf/AddFromGallery
key tab
expect @ focus Canvas/Play
key enter
wait 1.5
expect Canvas/TabView/Tabs active true
# Dress-up: hairstyle 3, necklace 4, dress 5. The ring passes the eight hair colours on its way to the tabs.
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
expect @ focus Canvas/TabView/Tabs/Tab1
key enter
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
expect @ focus Canvas/ItemPanel/StripBox/Strip/Item3
key enter
# The ring stays on the pressed item through its cooldown.
expect @ focus Canvas/ItemPanel/StripBox/Strip/Item3
wait 0.6
expect @ focus Canvas/ItemPanel/StripBox/Strip/Item3
key shift+tab
key shift+tab
key shift+tab
key shift+tab
key shift+tab
key shift+tab
key shift+tab
key shift+tab
expect @ focus Canvas/TabView/Tabs/Tab2
key enter
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
expect @ focus Canvas/ItemPanel/StripBox/Strip/Item4
key enter
expect @ focus Canvas/ItemPanel/StripBox/Strip/Item4
wait 0.6
key shift+tab
key shift+tab
key shift+tab
key shift+tab
key shift+tab
key shift+tab
key shift+tab
key shift+tab
expect @ focus Canvas/TabView/Tabs/Tab3
key enter
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
key tab
expect @ focus Canvas/ItemPanel/StripBox/Strip/Item5
key enter
wait 0.6
expect @wardrobe Caracter.2.IDP.0.1 3
expect @wardrobe Caracter.2.IDP.0.2 4
expect @wardrobe Caracter.2.IDP.0.3 5
expect @ focus Canvas/ItemPanel/StripBox/Strip/Item5
screenshot keys-1-dressup.png
key tab
key tab
key tab
key tab
expect @ focus Canvas/Next
key enter
wait 1.5
expect Canvas/TakePhoto active true
# Photo shoot: walls 2 and a photo, walls 3 and a photo, lights 1 and a photo.
key tab
expect @ focus Canvas/BPereti
key enter
expect @ focus Canvas/BPereti
key enter
key shift+tab
key shift+tab
key shift+tab
expect @ focus Canvas/TakePhoto
key enter
wait 1
key tab
key tab
key tab
key tab
expect @ focus Canvas/BPereti
key enter
key shift+tab
key shift+tab
key shift+tab
key shift+tab
expect @ focus Canvas/TakePhoto
key enter
wait 1
key shift+tab
key shift+tab
key shift+tab
expect @ focus Canvas/BLumini
key enter
key tab
key tab
key tab
expect @ focus Canvas/TakePhoto
key enter
wait 1
expect @wardrobe Caracter.2.IDP.3.14 1
# The camera went with the third photo: the ring went to its nearest neighbour on the roll, not to Back.
expect @ focus Canvas/Delete1
screenshot keys-2-photo.png
key tab
key tab
key tab
key tab
key tab
expect @ focus Canvas/Next
key enter
wait 1.5
# The advert between the screens takes the keys: the ring sits on its close button.
expect @ads interstitialShowing true
key tab
expect @ focus @ads/close
screenshot keys-3-advert.png
key enter
expect @ads interstitialShowing false
# Cover editor: the second photo, frame 3, title 2, subtitle 1, filter 4, stored.
key shift+tab
key shift+tab
expect @ focus Canvas/Photo2
key enter
key tab
key tab
key tab
key tab
key tab
key tab
key tab
expect @ focus Canvas/BCoperta
key enter
expect @ focus Canvas/BCoperta
key enter
expect @ focus Canvas/BCoperta
key enter
key tab
expect @ focus Canvas/BTitlu
key enter
expect @ focus Canvas/BTitlu
key enter
key tab
expect @ focus Canvas/BSubtitlu
key enter
key tab
expect @ focus Canvas/BFiltre
key enter
expect @ focus Canvas/BFiltre
key enter
expect @ focus Canvas/BFiltre
key enter
expect @ focus Canvas/BFiltre
key enter
expect @wardrobe Caracter.2.IDR.16 3
expect @wardrobe Caracter.2.IDR.19 4
screenshot keys-4-cover.png
key tab
expect @ focus Canvas/Store
key enter
# The ring stays on Store through its cooldown.
expect @ focus Canvas/Store
expect @statics SerilizeElements.archive.Poze.0.Vec.20 2
frames 2
expect @ focus Canvas/Store
screenshot keys-5-stored.png
