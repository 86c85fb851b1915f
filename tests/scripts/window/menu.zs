# The check items toggle at each choice; the tool windows show beside the main
# window in their order of creation, and closing one only hides it.
menu Vdynavrchu2
menu Automatickyeditovahodnoty1
dump
menu Vdynavrchu2
menu Automatickyeditovahodnoty1
dump
menu generovatMaticu
menu Oprograme1
menu Elementrneriadkovopercie1
menu Nvod1
dump
close Form_vlastnosti
close Form2
dump
menu Podrobnnvodnawebe1
menu Koniec1
dump
