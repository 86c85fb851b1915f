# The generator's refusals in their order; after each the grid and the undo
# state are as they were.
menu generovatMaticu
down UpDown1
down UpDown1
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "3"
cell 2 2 "4"
text generovatFrm.Edit1 ""
click generovatFrm.Button1
dump
# Both bounds invalid: only the first message.
text generovatFrm.Edit1 "-"
text generovatFrm.Edit2 "1-2"
click generovatFrm.Button1
text generovatFrm.Edit1 "1-2"
click generovatFrm.Button1
text generovatFrm.Edit1 "-32769"
click generovatFrm.Button1
text generovatFrm.Edit1 "5"
click generovatFrm.Button1
dump
text generovatFrm.Edit2 ""
click generovatFrm.Button1
text generovatFrm.Edit1 "-32768"
text generovatFrm.Edit2 "32768"
click generovatFrm.Button1
# The lower bound above the upper one: the focus does not move.
text generovatFrm.Edit1 "10"
text generovatFrm.Edit2 "2"
current 1 1
click generovatFrm.Button1
dump
