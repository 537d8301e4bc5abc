# The keyboard-only road in a real window (run by keys_run.sh under Xvfb with road.keys): from the first
# launch (the advert question) to a stored cover. keys_run.sh types each line of road.keys after the
# script's "ready-N" screenshot; after each press the focus path in the dump is checked: it stays on the
# control pressed, or its nearest neighbour, never Back or Home.
wait 3
expect Canvas/MenuShell/Consent active true
# Menu: the question on adverts first; No (the first key only shows the ring).
screenshot ready-1.png
wait 2.5
expect @ads consent non-personalised
expect Canvas/MenuShell/Consent active false
expect @ focus Canvas/MenuShell/Music
# The next girl: the ring stays on Next.
screenshot ready-2.png
wait 2.9
expect @ focus Canvas/Next
expect @wardrobe CC 1
screenshot ready-3.png
wait 3.2
expect @ focus Canvas/Next
expect @wardrobe CC 2
# Play.
screenshot ready-4.png
wait 2.5
expect @ scene Dressup
expect Canvas/TabView/Tabs active true
# Dress-up: hairstyle 3, necklace 4, dress 5; after each item the ring stays on it through its cooldown.
screenshot ready-5.png
wait 4.7
expect @ focus Canvas/TabView/Tabs/Tab1
screenshot ready-6.png
wait 5.0
expect @ focus Canvas/ItemPanel/StripBox/Strip/Item3
expect @wardrobe Caracter.2.IDP.0.1 3
screenshot ready-7.png
wait 6.0
expect @ focus Canvas/TabView/Tabs/Tab2
screenshot ready-8.png
wait 5.0
expect @ focus Canvas/ItemPanel/StripBox/Strip/Item4
expect @wardrobe Caracter.2.IDP.0.2 4
screenshot ready-9.png
wait 6.0
expect @ focus Canvas/TabView/Tabs/Tab3
screenshot ready-10.png
wait 5.0
expect @ focus Canvas/ItemPanel/StripBox/Strip/Item5
expect @wardrobe Caracter.2.IDP.0.3 5
# Next: the photo shoot.
screenshot ready-11.png
wait 4.6
expect @ scene Photo
expect Canvas/TakePhoto active true
# Photo shoot: walls 2 and a photo, walls 3 and a photo, lights 1 and a photo.
screenshot ready-12.png
wait 2.5
expect @ focus Canvas/BPereti
screenshot ready-13.png
wait 2.9
expect @ focus Canvas/TakePhoto
expect Canvas/TakePhoto PhotosLoad.FullSlots 1
expect Canvas/RollHint/Box/Count Text.text "1 of 3"
screenshot ready-14.png
wait 4.6
expect @ focus Canvas/BPereti
screenshot ready-15.png
wait 3.2
expect @ focus Canvas/TakePhoto
expect Canvas/TakePhoto PhotosLoad.FullSlots 2
screenshot ready-16.png
wait 4.2
expect @ focus Canvas/BLumini
# The third photo: the camera goes, the ring goes to its nearest neighbour on the roll, not to Back.
screenshot ready-17.png
wait 2.9
expect Canvas/TakePhoto PhotosLoad.FullSlots 3
expect @ focus Canvas/Delete1
# Next: the cover editor, after an advert.
screenshot ready-18.png
wait 4.9
expect @ scene Cover
expect @ads interstitialShowing true
# The advert's close button is the one control the keys reach.
screenshot ready-19.png
wait 2.2
expect @ads interstitialShowing false
# Cover editor: the second photo, a frame, stored.
screenshot ready-20.png
wait 2.5
expect @ focus Canvas/Photo2
screenshot ready-21.png
wait 4.3
expect @ focus Canvas/BCoperta
# Store: the ring stays on it.
screenshot ready-22.png
wait 3.2
expect @ focus Canvas/Store
expect @statics SerilizeElements.archive.Poze.0.Vec.20 2
screenshot window-road-stored.png
