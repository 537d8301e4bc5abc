# The menu screen: step through the girls to the third, start her over, and look at her.
frames 2
expect Canvas/NamePlate Image.sprite "Sprites/butoane&co/RazaroLS"
expect Canvas/Girl/TShirt active true
tap Canvas/Next
tap Canvas/Next
expect @statics CharacterInit.CC 2
expect @wardrobe CC 2
expect Canvas/NamePlate Image.sprite "Sprites/butoane&co/RurazLS"
expect Canvas/Girl/Body Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/pers3"
expect Canvas/Girl/Hair Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/coafuri/pers3-coafura0"
expect Canvas/Girl/TShirt Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/bluze/pers3-tshirt"
expect Canvas/Girl/TShirt active true
expect Canvas/Girl/Extra active false
expect Canvas/Girl/Lower Image.enabled false
screenshot menu-third-girl.png
# Round the ring backwards past the first girl.
tap Canvas/Prev
tap Canvas/Prev
tap Canvas/Prev
expect @statics CharacterInit.CC 4
expect Canvas/NamePlate Image.sprite "Sprites/butoane&co/RurozaLS"
# A girl with an empty look offers no reset.
expect Canvas/Reset active false
expect @statics CharacterInit.CC 4
expect @wardrobe Caracter.4.IDP.0.3 0
expect Canvas/NamePlate Image.sprite "Sprites/butoane&co/RurozaLS"
screenshot menu-fifth-girl.png
quit
