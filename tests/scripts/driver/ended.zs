# After the main window is closed every action but dump is ignored.
separator "."
menu Koniec1
menu Podrobnnvodnawebe1
cell 1 1 "5"
dump
