# The simulated ad network's frequency cap (interstitial_cap, 90 s in settings.json): the photo shoot and
# the cover editor ask for a full-screen advert on every way out; three screens that ask within 90 s
# show one advert, and once 90 s have passed the next ask shows one again. The banner is untouched.
wait 3
tap Canvas/Play
wait 1.5
expect @ scene Dressup
tap Canvas/TabView/Tabs/Tab1
tap Canvas/ItemPanel/StripBox/Strip/Item3
wait 0.6
tap Canvas/TabView/Tabs/Tab3
tap Canvas/ItemPanel/StripBox/Strip/Item5
wait 0.6
tap Canvas/TabView/Tabs/Tab2
tap Canvas/ItemPanel/StripBox/Strip/Item4
wait 0.6
tap Canvas/Next
wait 1.5
expect @ scene Photo
tap Canvas/TakePhoto
wait 1
tap Canvas/TakePhoto
wait 1
tap Canvas/TakePhoto
wait 1
# 1st ask (photo shoot to cover editor): shown.
tap Canvas/Next
wait 1.5
expect @ scene Cover
expect @ads interstitialShowing true
key back
expect @ads interstitialShowing false
wait 2
# 2nd ask (cover editor back to the photo shoot), some 5 s later: capped.
tap Canvas/Back
frames 1
expect @ads interstitialShowing false
wait 1.5
expect @ scene Photo
expect @ads interstitialShowing false
expect @ads bannerVisible true
wait 2
# 3rd ask (photo shoot back to the dress-up), within the 90 s: capped.
tap Canvas/Back
frames 1
expect @ads interstitialShowing false
wait 1.5
expect @ scene Dressup
expect @ads interstitialShowing false
# On to the photo shoot again (the dress-up asks for none) and, past the 90 s, out again: shown.
tap Canvas/Next
wait 1.5
expect @ scene Photo
wait 80
tap Canvas/Back
frames 1
expect @ads interstitialShowing true
expect @ads bannerVisible true
