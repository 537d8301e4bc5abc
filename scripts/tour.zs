# A walk through the game's screens, as a player would, with a screenshot of each.
frames 1
screenshot 01-start.png
wait 3
screenshot 02-menu.png
tap Canvas/Next
tap Canvas/Play
wait 1.5
# Dress her: a hairstyle, a dress, shoes and a crown.
tap Canvas/TabView/Tabs/Tab1
tap Canvas/ItemPanel/StripBox/Strip/Item4
wait 0.6
tap Canvas/TabView/Tabs/Tab3
tap Canvas/ItemPanel/StripBox/Strip/Item2
wait 0.6
# The last tabs are further along the row.
tap Canvas/TabRight
tap Canvas/TabRight
tap Canvas/TabRight
tap Canvas/TabView/Tabs/Tab9
tap Canvas/ItemPanel/StripBox/Strip/Item3
wait 0.6
tap Canvas/TabRight
tap Canvas/TabView/Tabs/Tab11
tap Canvas/ItemPanel/StripBox/Strip/Item1
frames 4
screenshot 03-dressup.png
wait 0.6
tap Canvas/Next
wait 1.5
# Pose her on the podium and take three photos.
tap Canvas/BPereti
tap Canvas/BPereti
tap Canvas/BLumini
tap Canvas/BConfetti
tap Canvas/TakePhoto
wait 1
tap Canvas/Mirror
tap Canvas/BPodea
tap Canvas/TakePhoto
wait 1
tap Canvas/BPereti
tap Canvas/TakePhoto
wait 1
screenshot 04-photos.png
tap Canvas/Next
wait 1.5
screenshot 05-advert.png
tap-at 1000 80
# The second photo becomes a cover.
tap Canvas/Photo2
tap Canvas/BCoperta
tap Canvas/BTitlu
tap Canvas/BSubtitlu
tap Canvas/BFiltre
tap Canvas/BFiltre
frames 2
screenshot 06-cover.png
tap Canvas/Store
frames 6
screenshot 07-stored.png
